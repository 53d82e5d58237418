// One game as the coach keeps it: where it started, its moves, the engine's evaluation of each
// position and its choice there, who played it; and what the coach makes of it (the verdict on
// each of the player's moves, the counts and the accuracy).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"
#include "coach/verdict.hpp"
#include "rating/evaluation.hpp"

namespace coach {

struct GameRecord {
    std::string start_fen = chess::STARTING_FEN;
    std::vector<chess::Move> moves;
    // Index i: the position after i moves (0 is the start); none when not known. Kept at
    // moves.size() + 1 entries by `fit_notes`.
    std::vector<Evaluation> evaluations;
    std::vector<std::optional<chess::Move>> best_moves;  // the engine's choice in that position
    // The evaluation after the engine's second-best move there, from the search that chose
    // best_moves[i] (the "!" of the move played there depends on it); none when not known.
    std::vector<Evaluation> second_evaluations;
    chess::Color player = chess::WHITE;
    int level = 10;                   // the engine's skill level
    std::string date = "????.??.??";  // as PGN writes it
    std::string time;                 // "14:03:05", or empty when not known
    std::string result = "*";         // "1-0", "0-1", "1/2-1/2" or "*"

    // Gives `evaluations`, `best_moves` and `second_evaluations` one entry per position, dropping
    // or adding unknowns.
    void fit_notes();
};

// The positions of the game from its start: moves.size() + 1 of them, fewer when a move is not
// legal where it stands (the game is cut there); none when the start is not a readable FEN.
std::vector<chess::Position> replay(const GameRecord& game);

// The evaluation of a finished position, known without the engine: the winner mates, a draw is
// 0.0. None while the game goes on.
std::optional<Evaluation> final_evaluation(const chess::Position& position);

// Whether `move` (a legal move of `position`) takes back on the square where the last move of
// `position`'s move stack has just taken: a plain exchange, never an only move.
bool is_recapture(const chess::Position& position, chess::Move move);

// Whether the "!" of the player's move `ply` of `game` (played from `before`) waits on the engine's
// two best moves in `before`: the move takes nothing back, the engine's choice there is the move
// played or not known yet, and the second-best move's evaluation is not known.
bool wants_two_best(const GameRecord& game, const chess::Position& before, size_t ply);

struct MoveReview {
    Judgement judgement;
    std::string reason;  // for an inaccuracy or worse; see coach::reason
};

// The verdict on each move of the player's whose two evaluations are known (none for the others),
// one entry per move of `game`.
std::vector<std::optional<MoveReview>> review_moves(const GameRecord& game);

struct Summary {
    std::array<int, std::size(ALL_VERDICTS)> counts{};  // indexed like ALL_VERDICTS
    std::optional<double> accuracy;                     // in percent
    int judged = 0;
};
Summary summarise(const std::vector<std::optional<MoveReview>>& reviews);

// "0.35", "-1.2", "M3" (White mates in three), "M-2" (Black mates in two), "" for none: the
// program's evaluation text (evaluation_text), read back. None when it is none of these.
std::optional<Evaluation> parse_evaluation_text(std::string_view text);

// The result of a finished position: "1-0", "0-1", "1/2-1/2"; "*" while the game goes on.
std::string result_text(const chess::Position& position);

}  // namespace coach
