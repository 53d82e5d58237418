// Practice challenges: one-move exercises that teach how a single white piece moves.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"
#include "teaching/hint_ladder.hpp"

// A new challenge: the position to play on (White to move, no history) and its instruction.
struct PracticeChallenge {
    chess::Position position;
    std::string instruction;
};

// The verdict on a player's move and the text to show for it; a refused move also says which
// rung of the hint ladder it reached and the move to make, for the board to show.
struct PracticeVerdict {
    bool accepted = false;
    std::string text;
    teaching::Rung rung = teaching::Rung::NONE;
    std::optional<chess::Move> expected;
};

class PracticeManager {
  public:
    // Draws from a generator seeded by the system's random device, so every run differs.
    PracticeManager();
    // Draws from a generator with a fixed seed, so a sequence of challenges can be replayed.
    explicit PracticeManager(std::mt19937::result_type seed);

    // A new challenge for the piece named "pion", "cavalier", "fou", "tour", "reine" or "roi";
    // any other name gives a knight challenge that calls it "la pièce".
    PracticeChallenge generate_challenge(std::string_view piece_type_str);
    PracticeChallenge generate_pawn_challenge();

    // Accepts the move when one of the accepted moves has its from-square and to-square (a
    // promotion piece is not compared). Sets success and message; the challenge stays as it was.
    // Wrong moves on one challenge climb the hint ladder: "Ce n’est pas le bon mouvement.
    // Réessayez !", then the piece to move named, then the first accepted move in French notation.
    PracticeVerdict check_move(chess::Move move);
    const std::vector<chess::Move>& get_solutions() const { return target_moves; }

    bool show_solution = false;
    bool success = false;
    std::string message;
    std::vector<chess::Move> target_moves;
    chess::Position current_board = chess::Position::empty();

  private:
    int _draw(int lo, int hi);  // uniform over lo..hi, both included
    PracticeChallenge _store(const chess::Position& position, std::string instruction,
                             std::vector<chess::Move> moves);

    std::mt19937 _rng;
    teaching::HintLadder _ladder;
};
