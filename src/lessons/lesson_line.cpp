/*
 * Replays a lesson's steps on a board from its "fen", collecting the moves that parse as legal,
 * then has them numbered from the position where the line begins.
 */
#include "lessons/lesson_line.hpp"

#include <optional>
#include <vector>

#include "chess/french.hpp"
#include "chess/position.hpp"

namespace {

// The standard start position's move that leads to `position`, if one does.
std::optional<chess::Move> move_from_start(const chess::Position& position) {
    const chess::Position start = chess::Position::from_fen(chess::STARTING_FEN);
    for (chess::Move m : start.legal_moves()) {
        chess::Position after = start;
        after.push(m);
        // Whole FEN texts are compared, so the same piece placement alone is not a match.
        if (after.fen() == position.fen()) return m;
    }
    return std::nullopt;
}

}  // namespace

std::string complete_line(const Lesson& lesson) {
    std::optional<chess::Position> position = chess::Position::try_from_fen(lesson.fen);
    if (!position || !lesson.steps || lesson.steps->empty()) return "";

    chess::Position start = *position;
    std::vector<chess::Move> moves;
    // Only the numbering's start moves back; `walk` still begins at the lesson's own position,
    // where the earlier move is already played. With a "fen" after 1.e4 and a first move c7c5,
    // `moves` becomes e4, c5, numbered from the standard start.
    if (position->fen() != chess::Position::from_fen(chess::STARTING_FEN).fen()) {
        if (std::optional<chess::Move> before = move_from_start(*position)) {
            start = chess::Position::from_fen(chess::STARTING_FEN);
            moves.push_back(*before);
        }
    }
    chess::Position walk = *position;
    for (const LessonStep& step : *lesson.steps) {
        // A step that names no move ends the line there.
        if (!step.moves || step.moves->empty()) break;
        std::vector<std::string> texts = {step.moves->front()};
        if (step.reply) texts.push_back(*step.reply);
        for (const std::string& text : texts) {
            std::optional<chess::Move> move = walk.parse_uci(text);
            // Each text is read in the position left by the moves before it, so the first that
            // fails ends the line; a step's move stays even when its reply fails.
            if (!move) return chess::numbered_line(start, moves);
            walk.push(*move);
            moves.push_back(*move);
        }
    }
    return chess::numbered_line(start, moves);
}
