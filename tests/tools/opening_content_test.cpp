// What the opening library says, read over every lesson of a library folder: each of the player's
// steps says what its move does (the last one above all), no sentence is copied into hundreds of
// files, the hints after a wrong move come in many forms and never name a square, and a mate is
// called a mate. The folder is the committed library, or TAVLINOR_OPENING_LIBRARY when it is set
// (a library just made by build/tools/openings_tool into a temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chess/position.hpp"

namespace fs = std::filesystem;

namespace {

const std::string CLOSING = "Vous avez joué toute la ligne.";

fs::path library_folder() {
    if (const char* folder = std::getenv("TAVLINOR_OPENING_LIBRARY"); folder && *folder) return folder;
    return fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons" / "openings";
}

// One move of a lesson with the sentence that speaks of it.
struct Said {
    std::string file;
    std::string sentence;  // "3.Fc4 : ..." or "Les Noirs répondent 3...Cf6 : ...", closing removed
    bool player;           // the player's own move
    bool last;             // the last step of its lesson
    bool mates;            // the move mates, on the board
};

struct Library {
    std::vector<Said> said;
    std::map<std::string, std::set<std::string>> files_of_sentence;  // sentence -> files that hold it
    std::vector<std::pair<std::string, std::string>> hints;          // file, hint
    size_t files = 0;
};

// The narrow no-break space that French typography puts before ":" read as a plain space.
std::string plain_spaces(std::string text) {
    for (size_t at; (at = text.find("\u202F")) != std::string::npos;) text.replace(at, 3, " ");
    return text;
}

std::vector<std::string> sentences(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t dot; (dot = text.find(". ", start)) != std::string::npos; start = dot + 2)
        out.push_back(text.substr(start, dot + 1 - start));
    out.push_back(text.substr(start));
    return out;
}

Library read_library(const fs::path& folder) {
    Library library;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto lesson = nlohmann::json::parse(in);
        const std::string file = fs::relative(entry.path(), folder).string();
        ++library.files;
        chess::Position pos = chess::Position::from_fen(lesson.at("fen").get<std::string>());
        const auto& steps = lesson.at("steps");
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string msg = steps[i].at("msg");
            for (const std::string& s : sentences(msg))
                if (s != CLOSING) library.files_of_sentence[s].insert(file);
            library.hints.emplace_back(file, plain_spaces(steps[i].at("err").get<std::string>()));
            // The player's sentence, then the reply's ("Les Noirs répondent ...").
            std::string text = msg.substr(0, msg.find(CLOSING));
            while (!text.empty() && text.back() == ' ') text.pop_back();
            size_t reply = std::string::npos;
            for (const char* side : {" Les Noirs répondent ", " Les Blancs répondent "})
                reply = std::min(reply, text.find(side));
            const std::string mine = text.substr(0, reply);
            const std::string theirs = reply == std::string::npos ? "" : text.substr(reply + 1);
            for (const char* key : {"move", "auto"}) {
                if (!steps[i].contains(key)) continue;
                auto move = pos.parse_uci(steps[i][key].get<std::string>());
                if (!move) {
                    ADD_FAILURE() << file << ": illegal " << steps[i][key];
                    break;
                }
                pos.push(*move);
                const bool player = std::string(key) == "move";
                library.said.push_back(
                    {file, player ? mine : theirs, player, i + 1 == steps.size(), pos.is_checkmate()});
            }
        }
    }
    return library;
}

const Library& library() {
    static const Library read = read_library(library_folder());
    return read;
}

// What a sentence says of its move, after "3.Fc4 : " or "... 3...Cf6 : ".
std::string clause_of(const std::string& sentence) {
    static const std::regex LABEL(R"(^(Les (Noirs|Blancs) répondent )?[0-9]+\.(\.\.)?\S+\s?: )");
    std::smatch m;
    if (!std::regex_search(sentence, m, LABEL)) return "";
    std::string clause = m.suffix().str();
    if (!clause.empty() && clause.back() == '.') clause.pop_back();
    return clause;
}

// A clause that only says where the piece went: "le pion h avance en h3", "la Dame vient en d3",
// with nothing after the square but the line's own milestones. "Bien joué : 3.Fc4." says nothing.
bool thin(const std::string& sentence) {
    if (sentence.rfind("Bien joué", 0) == 0) return true;
    static const std::regex WHERE(
        R"(^(le|la|leur) (pion [a-h]|pion|Cavalier|Fou|Tour|Dame|Roi) (avance|vient|va|se développe|se replace|se replie|recule|revient|se rapproche du centre|se place|s’installe|s'installe) en [a-h][1-8](.*)$)");
    std::smatch m;
    const std::string clause = clause_of(sentence);
    if (!std::regex_match(clause, m, WHERE)) return clause.empty();
    // What follows the square must say what the piece does there.
    static const std::regex SAYS(R"(^( et |, d’où |, d'où |, où |, qui |, pour | pour |, ce qui ))");
    return !std::regex_search(m[4].str(), SAYS);
}

}  // namespace

// The checks read the library's own sentences: a sentence made up here shows what each one
// catches.
TEST(OpeningContent, TheChecksFindWhatTheyLookFor) {
    const struct {
        const char* sentence;
        bool thin;
    } CASES[] = {
        {"5.h3 : le pion h avance en h3.", true},
        {"Les Noirs répondent 7...Dd6 : la Dame vient en d6", true},
        {"Bien joué : 2.Cf3.", true},
        {"3.Fe3 : le Fou se développe en e3, le premier de vos six coups dans la défense sicilienne", true},
        {"3.Fe3 : le Fou se développe en e3 et défend le Cavalier d4.", false},
        {"4.Cg5 : le Cavalier menace le pion f7 avec le Fou c4.", false},
        {"9.Ce1 : le Cavalier recule en e1 pour aller en d3.", false},
        {"Les Blancs répondent 2.Cf3 : leur Cavalier se développe et attaque le pion e5.", false},
    };
    for (const auto& c : CASES) EXPECT_EQ(thin(c.sentence), c.thin) << c.sentence;
    EXPECT_EQ(sentences("1.e4 : le pion prend le centre. Les Noirs répondent 1...e5 : ils font de même."),
              (std::vector<std::string>{"1.e4 : le pion prend le centre.",
                                        "Les Noirs répondent 1...e5 : ils font de même."}));
    EXPECT_EQ(clause_of("Les Noirs répondent 2...Cc6\u202F: leur Cavalier défend le pion e5."),
              "leur Cavalier défend le pion e5");
}

// Under one in ten of the player's steps only says where the piece went, and never the last,
// which plays the move that gives the line its name.
TEST(OpeningContent, EveryStepSaysWhatItsMoveDoes) {
    size_t steps = 0, thin_steps = 0;
    for (const Said& s : library().said) {
        if (!s.player) continue;
        ++steps;
        if (thin(s.sentence)) {
            ++thin_steps;
            EXPECT_FALSE(s.last) << s.file << ": " << s.sentence;
        }
    }
    ASSERT_GT(steps, 0u) << "no lesson in " << library_folder();
    EXPECT_LT(thin_steps * 10, steps) << thin_steps << " thin steps of " << steps;
}

// A sentence found word for word in hundreds of lessons is boilerplate: none is, but the closing.
TEST(OpeningContent, NoSentenceIsCopiedIntoHundredsOfLessons) {
    ASSERT_GT(library().files, 0u) << "no lesson in " << library_folder();
    for (const auto& [sentence, files] : library().files_of_sentence)
        EXPECT_LE(files.size(), 100u) << sentence;
}

// A hint names what the move is for (develop, take the centre, castle, pin...) in many forms,
// and never a square: finding the move is the exercise.
TEST(OpeningContent, HintsNameThePurposeNotTheSquare) {
    static const std::regex PIECE(R"(\b(pion|cavalier|fou|tour|dame|roi|Cavalier|Fou|Tour|Dame|Roi)\b)");
    static const std::regex SQUARE(R"(\b[a-h][1-8]\b)");
    // The kind of piece alone, with nothing on what the move is for.
    static const std::regex BARE(R"(Indice : un coup (de|avec un) (pion|[cC]avalier|[fF]ou|[tT]our)\.)");
    std::set<std::string> forms;
    for (const auto& [file, hint] : library().hints) {
        forms.insert(std::regex_replace(hint, PIECE, "_"));
        EXPECT_FALSE(std::regex_search(hint, SQUARE)) << file << ": " << hint;
        EXPECT_FALSE(std::regex_search(hint, BARE)) << file << ": " << hint;
    }
    EXPECT_GE(forms.size(), 12u);
}

// A mate is "échec et mat", never a mere "échec"; and 4.Cg5 in the two knights' defence is
// about f7, not about defending e4.
TEST(OpeningContent, AMateIsCalledAMate) {
    static const std::regex BARE_CHECK(R"(échec(?! et mat))");
    size_t mates = 0;
    for (const Said& s : library().said) {
        if (s.sentence.find("4.Cg5") != std::string::npos) {
            EXPECT_EQ(s.sentence.find("défend le pion e4"), std::string::npos)
                << s.file << ": " << s.sentence;
        }
        if (!s.mates) continue;
        ++mates;
        EXPECT_FALSE(std::regex_search(s.sentence, BARE_CHECK)) << s.file << ": " << s.sentence;
        EXPECT_NE(s.sentence.find("échec et mat"), std::string::npos) << s.file << ": " << s.sentence;
    }
    EXPECT_GT(mates, 0u);
}
