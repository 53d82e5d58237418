// Replays every lesson shipped under data/lessons, the opening library included: each file loads,
// its position is playable, every expected move and every automatic reply is legal at its point,
// and a lesson whose last step announces mate really mates.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chess/french.hpp"
#include "chess/position.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_line.hpp"
#include "lessons/lesson_randomizers.hpp"
#include "lessons/lesson_runner.hpp"
#include "sys/text_case.hpp"
#include "sys/typography.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path LESSONS = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";

std::vector<std::string> shipped_lessons() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(LESSONS))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(LESSONS).generic_string());
    return names;
}

// The lesson `name` as its file writes it.
Lesson read_lesson(const std::string& name) {
    std::optional<Lesson> lesson = load_lesson(LESSONS, name);
    EXPECT_TRUE(lesson) << name << " does not load";
    return lesson.value_or(Lesson{});
}

std::vector<std::string> expected_texts(const LessonStep& step) {
    return step.moves.value_or(std::vector<std::string>{});
}

// A step's text, or an empty one when it has none.
std::string text_of(const std::optional<std::string>& text) {
    return text.value_or("");
}

bool announces_mate(const LessonStep& step) {
    return utf8_lower(text_of(step.message)).find("échec et mat") != std::string::npos;
}

// What playing a lesson along every choice that its steps accept gives.
struct Replay {
    std::vector<chess::Position> ends;               // the position at the end of each path
    std::vector<std::set<chess::PieceType>> movers;  // per step, the pieces that make its moves
    std::vector<std::set<std::string>> played;       // per step, the expected texts met as legal
};

// Plays step `i` and the following ones from `position` through the runner, once for each of
// the step's expected moves that is legal there (each on a copy of the runner at that step), and
// reports every fault with the lesson's name.
void walk(const LessonRunner& runner, const std::vector<LessonStep>& steps, std::size_t i,
          const chess::Position& position, const std::string& name, Replay& out) {
    if (i == steps.size()) {
        EXPECT_TRUE(runner.is_finished()) << name;
        out.ends.push_back(position);
        return;
    }
    const LessonStep& step = steps[i];
    SCOPED_TRACE(name + ", step " + std::to_string(i + 1));
    EXPECT_TRUE(step.moves && !step.moves->empty()) << "a step without a move never ends";
    if (!step.moves) return;
    bool any = false;
    for (const auto& text : expected_texts(step)) {
        auto move = position.parse_uci(text);
        if (!move) continue;
        any = true;
        out.played[i].insert(text);
        out.movers[i].insert(position.piece_at(move->from())->type);
        LessonRunner branch = runner;
        EXPECT_EQ(branch.step_index(), i);
        LessonCheck check = branch.check_move(*move);
        EXPECT_TRUE(check.accepted) << check.text;
        EXPECT_FALSE(check.text.empty());
        chess::Position next = position;
        next.push(*move);
        if (check.auto_move) {
            auto reply = next.parse_uci(*check.auto_move);
            EXPECT_TRUE(reply) << "reply " << *check.auto_move << " is not legal in " << next.fen();
            if (!reply) continue;
            next.push(*reply);
        }
        walk(branch, steps, i + 1, next, name, out);
    }
    EXPECT_TRUE(any) << "no expected move is legal in " << position.fen();
}

// Plays `lesson` through a runner along every path its steps accept: each expected move must
// be legal on some path, every path must finish the lesson, and a lesson whose last step
// announces mate must mate on every path.
Replay replay(const Lesson& lesson, const std::string& name) {
    chess::Position position = chess::Position::from_fen(lesson.fen);
    Replay out;
    EXPECT_TRUE(lesson.steps && !lesson.steps->empty()) << name << ": no steps";
    if (!lesson.steps || lesson.steps->empty()) return out;
    const std::vector<LessonStep>& steps = *lesson.steps;
    out.movers.resize(steps.size());
    out.played.resize(steps.size());
    walk(LessonRunner(lesson), steps, 0, position, name, out);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].moves) continue;
        for (const auto& text : expected_texts(steps[i]))
            EXPECT_TRUE(out.played[i].count(text))
                << name << ", step " << i + 1 << ": " << text << " is legal on no path";
    }
    if (announces_mate(steps.back())) {
        for (const auto& end : out.ends)
            EXPECT_TRUE(end.is_checkmate()) << name << ": the last step announces mate in " << end.fen();
    }
    return out;
}

// The pieces that a text names: "Roi", "Dame", "Tour", "Fou", "Cavalier", "pion", in any case,
// singular or plural, as whole words.
std::set<chess::PieceType> pieces_named(const std::string& text) {
    static const std::pair<std::string_view, chess::PieceType> WORDS[] = {
        {"roi", chess::KING},   {"dame", chess::QUEEN},      {"tour", chess::ROOK},
        {"fou", chess::BISHOP}, {"cavalier", chess::KNIGHT}, {"pion", chess::PAWN},
    };
    const std::string lower = utf8_lower(text);
    auto is_letter = [](unsigned char c) { return c >= 0x80 || std::isalpha(c); };
    std::set<chess::PieceType> named;
    for (std::size_t start = 0; start < lower.size();) {
        while (start < lower.size() && !is_letter(lower[start])) ++start;
        std::size_t end = start;
        while (end < lower.size() && is_letter(lower[end])) ++end;
        std::string word = lower.substr(start, end - start);
        if (word.size() > 1 && word.back() == 's') word.pop_back();
        for (const auto& [name, type] : WORDS)
            if (word == name) named.insert(type);
        start = end;
    }
    return named;
}

}  // namespace

TEST(LessonContent, EveryShippedLessonLoadsAndReplays) {
    LessonRandomEngine random(1);
    auto names = shipped_lessons();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const std::optional<Lesson> loaded = load_lesson(LESSONS, name);
        ASSERT_TRUE(loaded) << name << " does not load";
        const Lesson lesson = drawn_lesson(*loaded, random);
        EXPECT_FALSE(lesson.title.empty()) << name;
        EXPECT_FALSE(lesson.description.empty()) << name;
        replay(lesson, name);
    }
}

TEST(LessonContent, TheFifteenTopLevelLessonsAreThere) {
    const std::set<std::string> openings = {"caro_kann.json",   "espagnole.json", "francaise.json",
                                            "gambit_dame.json", "italienne.json", "sicilienne.json"};
    const std::set<std::string> others = {"baiser_mort.json", "cavalier.json", "dame.json",
                                          "escalier.json",    "fou.json",      "fourchette.json",
                                          "mat_couloir.json", "roi.json",      "tour.json"};
    for (const auto& name : openings) EXPECT_TRUE(read_lesson(name).opening) << name;
    for (const auto& name : others) EXPECT_FALSE(read_lesson(name).opening) << name;
    // Each step of our own lessons, as its file writes it, explains the right move and hints at
    // it after a wrong one, and the hint names a piece that makes one of the expected moves.
    for (const auto& names : {openings, others}) {
        for (const auto& name : names) {
            const Lesson lesson = read_lesson(name);
            ASSERT_TRUE(lesson.steps) << name;
            const std::vector<LessonStep>& steps = *lesson.steps;
            Replay played = replay(lesson, name);
            for (std::size_t i = 0; i < steps.size(); ++i) {
                EXPECT_FALSE(text_of(steps[i].message).empty()) << name;
                const std::string hint = text_of(steps[i].error);
                EXPECT_FALSE(hint.empty()) << name;
                std::set<chess::PieceType> both;
                for (chess::PieceType type : pieces_named(hint))
                    if (played.movers[i].count(type)) both.insert(type);
                EXPECT_FALSE(both.empty()) << name << ", step " << i + 1 << ": the hint names no piece that "
                                           << "makes an expected move: " << hint;
            }
        }
    }
}

TEST(LessonContent, HintsAreReadForThePiecesTheyName) {
    EXPECT_EQ(pieces_named("Votre Fou est attaqué par le Cavalier g3."),
              (std::set<chess::PieceType>{chess::BISHOP, chess::KNIGHT}));
    EXPECT_EQ(pieces_named("Avec les TOURS, ou un pion ; le Roi."),
              (std::set<chess::PieceType>{chess::ROOK, chess::PAWN, chess::KING}));
    EXPECT_TRUE(pieces_named("Retournez au fourreau, damier, touriste, roide, pionnier.").empty());
}

// The mating patterns end in a real mate, and so does every draw of the back-rank lesson.
TEST(LessonContent, MatingLessonsMate) {
    for (const char* name : {"escalier.json", "baiser_mort.json"}) {
        Replay played = replay(read_lesson(name), name);
        EXPECT_FALSE(played.ends.empty()) << name;
        for (const auto& end : played.ends) EXPECT_TRUE(end.is_checkmate()) << name;
    }
    std::set<std::string> positions;
    const Lesson back_rank = read_lesson("mat_couloir.json");
    for (unsigned seed = 0; seed < 300; ++seed) {
        LessonRandomEngine random(seed);
        const Lesson drawn = drawn_lesson(back_rank, random);
        positions.insert(drawn.fen);
        Replay played = replay(drawn, "mat_couloir.json");
        ASSERT_EQ(played.ends.size(), 1u);
        EXPECT_TRUE(played.ends[0].is_checkmate());
    }
    EXPECT_EQ(positions.size(), 35u);
}

// Every draw of the knight fork replays: the fork, the king's step aside, the rook taken.
TEST(LessonContent, EveryForkDrawReplays) {
    std::set<std::string> positions;
    const Lesson fork = read_lesson("fourchette.json");
    for (unsigned seed = 0; seed < 300; ++seed) {
        LessonRandomEngine random(seed);
        const Lesson drawn = drawn_lesson(fork, random);
        positions.insert(drawn.fen);
        Replay played = replay(drawn, "fourchette.json");
        ASSERT_EQ(played.ends.size(), 1u);
        EXPECT_EQ(played.ends[0].pieces(chess::BLACK, chess::ROOK), 0u) << played.ends[0].fen();
    }
    EXPECT_EQ(positions.size(), 7u);  // c7: three start squares; f7 and e7: two each
}

namespace {

// The texts of a lesson that the player reads.
std::vector<std::string> player_texts(const Lesson& lesson) {
    std::vector<std::string> texts = {lesson.title, lesson.description};
    if (lesson.success_message) texts.push_back(*lesson.success_message);
    if (lesson.steps)
        for (const LessonStep& step : *lesson.steps)
            for (const auto* text : {&step.message, &step.error})
                if (*text) texts.push_back(**text);
    return texts;
}

// Titles the library once had that read badly in French, by pattern.
const char* const FAULTY_TITLES[] = {
    "de la baïonnette", "anglaise du roi", "nimzo-indienne\u202F: variante normale", "gambit de From",
    "côté roi", "côté dame", "renversé", "déviations", "Dubov Tarrasch", "transfert",
    "^Formation\u202F:", "Ouverture du pion roi", "Spéciale simultanée", "Orang-outan", "semi-slave acceptée",
    "Pseudo-défense", "Pion dame, attaque", "Gambit viennois, avec",
    "\u202F: (Steinitz|Sämisch) différée",                                          // a name without its noun
    "(système|variante|ligne|défense|gambit|attaque) [A-ZÀ-Ü][^ ,]* [0-9]+(,|$)",   // a number to tell lines
                                                                                    // apart
    "\u202F: (Mujannah|Hammerschlag|ptéranodon|Allgaier|Kieseritzky|Breyer)(,|$)",  // a bare name
};

// Explanations the library once gave that were false.
const char* const FALSE_CLAIMS[] = {
    "sans pouvoir être cloué", "défend d5 une deuxième fois", "le pion d6 empêche e5",  "le Fou se donne",
    "(l'attaque Sämisch)",     "Votre centre est solide",     "glisse horizontalement",
};

}  // namespace

// What the player reads: French typography (a narrow no-break space before ":", "!", "?", ";"),
// no move in UCI form, no title of a known faulty pattern, no explanation once found false.
TEST(LessonContent, WhatThePlayerReadsIsCleanFrench) {
    static const std::regex UCI("(^|[^A-Za-z0-9])[a-h][1-8][a-h][1-8][qrbn]?([^A-Za-z0-9]|$)");
    std::vector<std::regex> faulty_titles, false_claims;
    for (const char* pattern : FAULTY_TITLES) faulty_titles.emplace_back(pattern);
    for (const char* pattern : FALSE_CLAIMS)
        false_claims.emplace_back(std::regex_replace(std::string(pattern), std::regex(R"([()])"), R"(\$&)"));
    for (unsigned seed : {1u, 2u, 3u}) {  // the randomised lessons write texts of their own
        LessonRandomEngine random(seed);
        for (const auto& name : shipped_lessons()) {
            if (seed > 1 && name.rfind("openings/", 0) == 0) continue;
            const std::optional<Lesson> loaded = load_lesson(LESSONS, name);
            ASSERT_TRUE(loaded) << name;
            const Lesson lesson = drawn_lesson(*loaded, random);
            for (const std::string& text : player_texts(lesson)) {
                EXPECT_FALSE(has_loose_punctuation(text)) << name << ": " << text;
                EXPECT_FALSE(std::regex_search(text, UCI)) << name << ": " << text;
                for (const auto& claim : false_claims)
                    EXPECT_FALSE(std::regex_search(text, claim)) << name << ": " << text;
            }
            const std::string& title = lesson.title;
            for (std::size_t i = 0; i < faulty_titles.size(); ++i)
                EXPECT_FALSE(std::regex_search(title, faulty_titles[i]))
                    << name << ": " << title << " (" << FAULTY_TITLES[i] << ")";
        }
    }
    // The checks find what they look for.
    EXPECT_TRUE(has_loose_punctuation("Bien joué : 5.Cf3."));
    EXPECT_TRUE(std::regex_search("L'IA a joué e7e6.", UCI));
    EXPECT_TRUE(std::regex_search("Attendu (e7e8q).", UCI));
    EXPECT_FALSE(std::regex_search("la diagonale e3-d4-c5-b6", UCI));
    EXPECT_TRUE(std::regex_search("Défense ouest-indienne\u202F: système Spassky 3", faulty_titles[19]));
    EXPECT_FALSE(std::regex_search("Défense Pirc\u202F: attaque 150", faulty_titles[19]));
    EXPECT_TRUE(std::regex_search("le Fou cloue (l'attaque Sämisch).", false_claims[4]));
}

namespace {

// The moves of a text or a line, without their numbers and the punctuation after them: "1.e4 c5
// 2.Cf3." gives e4, c5, Cf3.
std::vector<std::string> move_words(const std::string& text) {
    static const std::regex NUMBER("^[0-9]*\\.+");
    static const std::regex AFTER("[.,;:!?)]+$");
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = std::regex_replace(text.substr(start, end - start), NUMBER, "");
        word = std::regex_replace(word, AFTER, "");
        if (!word.empty()) words.push_back(word);
        start = end + 1;
    }
    return words;
}

// The description gives the line away when it names two of its moves in a row ("1.e4 c5"), as a
// description that lists the line does; one move ("Les Blancs ont déjà joué 1.e4") tells nothing.
// The title it starts with is the line's name, which the player chose it by ("1...e5 2.b3").
bool gives_the_line(const std::string& description, const Lesson& lesson) {
    const std::string& title = lesson.title;
    const std::string text = description.starts_with(title) ? description.substr(title.size()) : description;
    const std::vector<std::string> line = move_words(complete_line(lesson));
    const std::vector<std::string> words = move_words(text);
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        for (std::size_t j = 0; j + 1 < line.size(); ++j)
            if (words[i] == line[j] && words[i + 1] == line[j + 1]) return true;
    return false;
}

}  // namespace

// A lesson is an exercise: before its first move, its own description does not list the moves it
// asks for (the play screen writes the line out once it has been played). The family's
// description that follows it on the card, after a blank line, is the same for every line of the
// family and may quote the moves its trap starts with.
TEST(LessonContent, NoDescriptionGivesTheLineBeforeTheFirstMove) {
    LessonRandomEngine random(1);
    std::size_t with_a_line = 0;
    for (const auto& name : shipped_lessons()) {
        const std::optional<Lesson> loaded = load_lesson(LESSONS, name);
        ASSERT_TRUE(loaded) << name;
        const Lesson lesson = drawn_lesson(*loaded, random);
        if (move_words(complete_line(lesson)).size() >= 2) ++with_a_line;
        const std::string& full = lesson.description;
        const std::string description = full.substr(0, full.find("\n\n"));
        EXPECT_FALSE(gives_the_line(description, lesson)) << name << ": " << description;
        EXPECT_EQ(description.find("La ligne complète"), std::string::npos) << name << ": " << description;
    }
    EXPECT_GT(with_a_line, 3000u) << "the library's lines are looked at";

    // The check finds a line given away, in the form the library once had, for either side.
    const Lesson sicilian = read_lesson("sicilienne.json");
    EXPECT_FALSE(gives_the_line(sicilian.description, sicilian));
    EXPECT_TRUE(gives_the_line("Vous jouez les Noirs. La ligne complète\u202F: 1.e4 c5 2.Cf3 d6.", sicilian));
    EXPECT_TRUE(gives_the_line("Le plan\u202F: 2.Cf3 d6, puis d4.", sicilian));
    EXPECT_FALSE(gives_the_line("Les Blancs ont déjà joué 1.e4\u202F; à vous de jouer.", sicilian));
}

// Each step of an opening lesson explains the moves it plays: its text starts with the player's
// move and names the reply, both in French notation as they stand in the line; and the reply's
// clause does not say again whom or what the sentence before it spoke of.
TEST(LessonContent, OpeningExplanationsGoWithTheMovesPlayed) {
    const std::string COLON = "\u202F: ";
    auto label = [](const chess::Position& pos, chess::Move move) {
        return chess::numbered_french(pos, move);
    };
    auto subject = [](const std::string& clause) {
        return utf8_lower(clause.substr(0, clause.find(' ', clause.find(' ') + 1)));
    };
    std::size_t lessons_seen = 0;
    for (const auto& name : shipped_lessons()) {
        if (name.rfind("openings/", 0) != 0) continue;
        const Lesson lesson = read_lesson(name);
        ASSERT_TRUE(lesson.steps) << name;
        ++lessons_seen;
        auto pos = chess::Position::from_fen(lesson.fen);
        for (const LessonStep& step : *lesson.steps) {
            const std::string msg = text_of(step.message);
            ASSERT_TRUE(step.moves && !step.moves->empty()) << name;
            auto move = pos.parse_uci(step.moves->front());
            ASSERT_TRUE(move) << name;
            const std::string played = label(pos, *move);
            ASSERT_EQ(msg.rfind(played + COLON, 0), 0u) << name << ": " << msg;
            const std::string clause = msg.substr(played.size() + COLON.size());
            pos.push(*move);
            if (!step.reply) continue;
            auto reply = pos.parse_uci(*step.reply);
            ASSERT_TRUE(reply) << name;
            const std::string replied = " répondent " + label(pos, *reply);
            const std::size_t at = msg.find(replied);
            ASSERT_NE(at, std::string::npos) << name << ": " << msg;
            if (msg.compare(at + replied.size(), COLON.size(), COLON) == 0) {
                const std::string reply_clause = msg.substr(at + replied.size() + COLON.size());
                const std::string who = subject(reply_clause);
                EXPECT_TRUE(who != "les noirs" && who != "les blancs") << name << ": " << msg;
                EXPECT_NE(who, subject(clause)) << name << ": " << msg;
            }
            pos.push(*reply);
        }
    }
    EXPECT_EQ(lessons_seen, 3174u);
}
