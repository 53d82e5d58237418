// The state of the coach during a game, of the review screen and of the list of kept games: what
// the loop keeps between frames for them (see coach_play, review and the screens that show them).
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "coach/game_record.hpp"
#include "coach/pgn.hpp"
#include "sys/job_queue.hpp"

namespace shell {

// What the coach knows of the game on the play screen. Index i stands for the position after i
// moves of the game's move list (0: `initial_fen`).
struct CoachState {
    // The moves the notes below follow; a move taken back cuts the notes after it.
    std::vector<chess::Move> moves;
    // The engine's evaluation of each position and its main-line move there, none when unknown:
    // from the evaluation bar's analysis, or asked for by the coach in the background.
    std::vector<Evaluation> evaluations;
    std::vector<std::optional<chess::Move>> best_moves;
    // The evaluation after the engine's second-best move where the player moved, when the coach
    // asked for the engine's two best moves there (see coach::GameRecord); none when unknown.
    std::vector<Evaluation> second_evaluations;
    // The coach's background requests not answered yet: request id → position index.
    std::map<std::uint64_t, size_t> asked;
    // The verdict on each move (see coach::review_moves), made again whenever the notes change.
    std::vector<std::optional<coach::MoveReview>> reviews;
    bool reviews_stale = false;
    // A finished game waits to be kept in the games file until the coach's last answers have come
    // (or the deadline has passed); it is then written once.
    bool keep_pending = false;
    std::chrono::steady_clock::time_point keep_deadline;
    coach::GameRecord finished;  // its tags (date, time, result, colour, level)
};

// The review screen: one game move by move, with the analysis of positions it lacks.
struct ReviewState {
    coach::GameRecord game;
    std::vector<chess::Position> positions;  // game.moves.size() + 1 of them
    std::vector<std::optional<coach::MoveReview>> reviews;
    size_t ply = 0;  // the position shown: after `ply` moves
    // The one background request in flight (0: none) and the position it is for.
    std::uint64_t asked_id = 0;
    size_t asked_index = 0;
    std::vector<bool> tried;  // the positions asked for already
    int to_analyse = 0;       // positions that lacked an evaluation when the review opened
    int analysed = 0;
    int first_row = 0;  // the first row of the move list shown
    // The position the list was last scrolled to show; the list follows the position shown when
    // it changes, and the wheel scrolls it freely in between.
    std::optional<size_t> list_follows;
};

// What reading the games file gave: the games, oldest first, and the system's text of an error.
struct GamesRead {
    std::vector<coach::PgnGame> games;
    std::string error;
};

// The "Mes parties" screen: the kept games, newest first.
struct GamesListState {
    // The games file being read off the frame loop; none once it has been read.
    std::shared_ptr<sys::Pending<GamesRead>> reading;
    std::vector<coach::PgnGame> games;
    int offset = 0;
    std::string message;  // a game that could not be read, the file that could not be
};

}  // namespace shell
