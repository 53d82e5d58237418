// Names that French writes its own way. Russian and Ukrainian names are given in the French
// transcription that French books and the French chess federation use (the English "sh", "ch",
// "zh", "kh" become "ch", "tch", "j", "kh"; "u" becomes "ou"; "-sky" becomes "-ski"; "-vich"
// becomes "-vitch"; a final "-in" of a Russian name becomes "-ine", as in Alekhine); names of other
// countries keep their own spelling (Kieseritzky, Reshevsky, Trompowsky), with their accents
// (Opočenský). The source leaves out
// some accents and capitals too.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "openings/vocabulary.hpp"

namespace openings {
namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> FRENCH_SPELLINGS[] = {
    // Accents and capitals.
    {"Benko", "Benkö"}, {"Riviere", "Rivière"}, {"l'Hermet", "L'Hermet"}, {"Petrosian", "Petrossian"},
    // Russian, Ukrainian and Soviet names.
    {"Antoshin", "Antochine"}, {"Aronin", "Aronine"}, {"Belyavsky", "Beliavski"},
    {"Boleslavsky", "Boleslavski"}, {"Brodsky", "Brodski"}, {"Bugayev", "Bougaïev"},
    {"Chebanenko", "Tchebanenko"}, {"Chekhover", "Tchekhover"}, {"Chigorin", "Tchigorine"},
    {"Chistyakov", "Tchistiakov"}, {"Dreyev", "Dreïev"}, {"Furman", "Fourman"},
    {"Gubinsky", "Goubinski"}, {"Gufeld", "Goufeld"}, {"Gurevich", "Gourevitch"},
    {"Gurgenidze", "Gourguenidze"}, {"Gusev", "Goussev"}, {"Ilyin", "Iline"},
    {"Ivanchuk", "Ivantchouk"}, {"Kaidanov", "Kaïdanov"}, {"Kalashnikov", "Kalachnikov"},
    {"Keidansky", "Keidanski"}, {"Khotimirsky", "Khotimirski"}, {"Kondratiyev", "Kondratiev"},
    {"Konstantinopolsky", "Konstantinopolski"}, {"Korchnoi", "Kortchnoï"},
    {"Kunin", "Kounine"}, {"Kupreichik", "Koupreïtchik"}, {"Kurkin", "Kourkine"},
    {"Levitsky", "Levitski"}, {"Lipnitsky", "Lipnitski"}, {"Lutikov", "Loutikov"},
    {"Matsukevich", "Matsoukevitch"}, {"Mikhalchishin", "Mikhaltchichine"},
    {"Morozevich", "Morozevitch"}, {"Nikitin", "Nikitine"}, {"Nyezhmetdinov", "Nejmetdinov"}, {"Opocensky", "Opočenský"},
    {"Osmolovsky", "Osmolovski"}, {"Peresypkin", "Peressypkine"}, {"Polovodin", "Polovodine"},
    {"Polugaevsky", "Polougaïevski"}, {"Rabinovich", "Rabinovitch"}, {"Ragozin", "Ragozine"},
    {"Rashkovsky", "Rachkovski"}, {"Riumin", "Rioumine"}, {"Romanishin", "Romanichine"},
    {"Romanovsky", "Romanovski"}, {"Shaposhnikov", "Chapochnikov"}, {"Sherbakov", "Chtcherbakov"},
    {"Shirov", "Chirov"}, {"Shumov", "Choumov"}, {"Simagin", "Simaguine"}, {"Sokolsky", "Sokolski"},
    {"Sozin", "Sozine"}, {"Spassky", "Spasski"}, {"Suetin", "Souétine"},
    {"Sveshnikov", "Svechnikov"}, {"Taimanov", "Taïmanov"}, {"Totsky", "Totski"},
    {"Urusov", "Ourousov"}, {"Yankovich", "Iankovitch"}, {"Yefimov", "Iefimov"},
    {"Yepishin", "Iepichine"}, {"Yurdansky", "Iourdanski"}, {"Yusupov", "Youssoupov"},
    {"Zagorovsky", "Zagorovski"}, {"Zagoryansky", "Zagorianski"}, {"Zaitsev", "Zaïtsev"},
    {"Zhenevsky", "Jenevski"}, {"Zhuravlev", "Jouravlev"}, {"Zvjaginsev", "Zviaguintsev"},
    // Places.
    {"Scheveningen", "Scheveningue"},
};
// clang-format on

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string respell_names(std::string_view text) {
    std::string out(text);
    for (auto [source, french] : FRENCH_SPELLINGS) {
        for (size_t at = out.find(source); at != std::string::npos; at = out.find(source, at + 1)) {
            size_t end = at + source.size();
            bool whole = (at == 0 || !is_ascii_letter(out[at - 1])) &&
                         (end == out.size() || !is_ascii_letter(out[end]));
            if (!whole) continue;
            out.replace(at, source.size(), french);
            at += french.size() - 1;
        }
    }
    return out;
}

std::span<const std::pair<std::string_view, std::string_view>> french_spellings() {
    return FRENCH_SPELLINGS;
}

}  // namespace openings
