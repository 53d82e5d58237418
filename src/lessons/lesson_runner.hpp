// One lesson being played: the step expected next, the player's moves judged against it, the
// hint ladder of wrong moves, and Annuler and Recommencer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "chess/types.hpp"
#include "lessons/lesson.hpp"
#include "teaching/hint_ladder.hpp"

// What check_move answers: whether the move is accepted, the text to show (or the marker
// "success" for a reached target square), and the opponent's reply to play, in UCI text. A
// refused move also says which rung of the hint ladder it reached and the move the step expects
// (the first of its texts that is legal where the step is played), for the board to show.
struct LessonCheck {
    bool accepted = false;
    std::string text;
    std::optional<std::string> auto_move;
    teaching::Rung rung = teaching::Rung::NONE;
    std::optional<chess::Move> expected;
};

class LessonRunner {
  public:
    // At the first step of `lesson`, as it is given (a randomised lesson is drawn before).
    explicit LessonRunner(Lesson lesson);

    const Lesson& lesson() const { return _lesson; }

    // The step expected next, or nullptr (no "steps", or every step played).
    const LessonStep* current_step() const;
    // How many steps have been played.
    std::size_t step_index() const { return _step; }

    // Judges a legal move that the player made. A wrong move climbs the step's hint ladder: the
    // step's "err" (or "Ce n’est pas le coup attendu."), then the piece to move named, then the
    // expected move in French notation. The ladder starts again at each step.
    LessonCheck check_move(chess::Move move);

    // Whether check_move would accept the move, without counting it as a wrong move.
    bool accepts(chess::Move move) const;

    // The move the current step expects (its first text that is legal where it is played), if any.
    std::optional<chess::Move> expected_move() const;

    // The position the current step is played in, as the runner followed it from the lesson's
    // "fen" through the moves it accepted and their replies; none when it lost track (a reply
    // that was not legal is skipped, as the play screen skips it).
    const chess::Position* step_position() const;

    // Every step is played; never for a lesson without "steps".
    bool is_finished() const;

    // Back to the first step, the ladder at the bottom.
    void restart();

    // One step back; false at the first step.
    bool undo_last_step();

  private:
    // The step accepted `move`, answered by `reply`: the next step's position is recorded.
    void _follow(chess::Move move, const std::optional<std::string>& reply);

    Lesson _lesson;
    std::size_t _step = 0;
    // The position before each step reached so far (the first from the lesson's "fen").
    std::vector<chess::Position> _positions;
    // The wrong moves made on the current step.
    teaching::HintLadder _ladder;
};
