#include "lessons/lesson_line.hpp"

#include <optional>
#include <vector>

#include "chess/french.hpp"
#include "chess/position.hpp"

namespace {

// The first move a step names, as text.
std::optional<std::string> first_expected(const LessonStep& step) {
    if (!step.is_object()) return std::nullopt;
    auto it = step.find("move");
    if (it == step.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_array() && !it->empty() && it->front().is_string()) return it->front().get<std::string>();
    return std::nullopt;
}

// The standard start position's move that leads to `position`, if one does.
std::optional<chess::Move> move_from_start(const chess::Position& position) {
    const chess::Position start = chess::Position::from_fen(chess::STARTING_FEN);
    for (chess::Move m : start.legal_moves()) {
        chess::Position after = start;
        after.push(m);
        if (after.fen() == position.fen()) return m;
    }
    return std::nullopt;
}

}  // namespace

std::string complete_line(const LessonData& lesson) {
    std::optional<chess::Position> position = chess::Position::try_from_fen(lesson_text(lesson, "fen"));
    if (!position || !lesson.is_object()) return "";
    auto steps = lesson.find("steps");
    if (steps == lesson.end() || !steps->is_array() || steps->empty()) return "";

    chess::Position start = *position;
    std::vector<chess::Move> moves;
    if (position->fen() != chess::Position::from_fen(chess::STARTING_FEN).fen()) {
        if (std::optional<chess::Move> before = move_from_start(*position)) {
            start = chess::Position::from_fen(chess::STARTING_FEN);
            moves.push_back(*before);
        }
    }
    chess::Position walk = *position;
    for (const LessonStep& step : *steps) {
        // A step that names no move ends the line there.
        const std::optional<std::string> expected = first_expected(step);
        if (!expected) break;
        std::vector<std::string> texts = {*expected};
        const std::string reply = lesson_text(step, "auto");
        if (!reply.empty()) texts.push_back(reply);
        for (const std::string& text : texts) {
            std::optional<chess::Move> move = walk.parse_uci(text);
            if (!move) return chess::numbered_line(start, moves);
            walk.push(*move);
            moves.push_back(*move);
        }
    }
    return chess::numbered_line(start, moves);
}
