// A lesson as the program uses it: the typed value that a lesson file gives once parsed
// (lesson_file.hpp). Nothing past the parser reads the file's JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Which new position a lesson is given at each start (lesson_randomizers.hpp): the file's
// "randomizer" key, "mat_couloir" (a back-rank mate) or "fourchette" (a knight fork). Any other
// value, or none, is a lesson played as written.
enum class Randomizer { NONE, BACK_RANK_MATE, KNIGHT_FORK };

// One element of a lesson's "steps". A key of the wrong type counts as absent.
struct LessonStep {
    // The file's step is a JSON object; a randomiser writes only into those.
    bool object = true;
    // A step that is no object, or an empty one, asks for nothing: while it is the current step,
    // only the lesson's target square counts.
    bool blank = false;
    // "move": the UCI texts the step accepts (one text, or the texts of a list, its other
    // elements dropped). None when the step names no move: any move is accepted and the step stays.
    std::optional<std::vector<std::string>> moves;
    // "auto": the opponent's reply in UCI, none when absent or empty.
    std::optional<std::string> reply;
    // "msg", shown when the move is accepted, and "err", the first text after a wrong move; the
    // runner has its own texts for a step without them.
    std::optional<std::string> message;
    std::optional<std::string> error;

    bool operator==(const LessonStep&) const = default;
};

struct Lesson {
    // Its name relative to the lesson folder, as it was asked for ("openings/<family>/<line>.json").
    std::string file;
    std::string title;
    std::string fen;  // a playable position in every parsed lesson
    std::string description;
    // The "category" is "ouverture": a line of opening play, handed to the engine once played.
    bool opening = false;
    // None when the file has no list "steps": such a lesson never finishes.
    std::optional<std::vector<LessonStep>> steps;
    // The square ("e4") whose reaching counts as success when no step is to be played; empty for none.
    std::string target_square;
    // "success_message": the text shown when the target square is reached.
    std::optional<std::string> success_message;
    // An opening line's final position as Stockfish judged it ("18 cp -35": depth, then the score
    // from White's side; "mat" for a line that ends in mate).
    std::optional<std::string> evaluation;
    Randomizer randomizer = Randomizer::NONE;

    bool operator==(const Lesson&) const = default;
};
