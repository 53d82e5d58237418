// What a move does, read on the board before and after it: the facts that the clauses
// (clauses.cpp) put into words and that a lesson's hints name without giving the square away.
// Every fact is a plain property of the two positions, so a sentence built on them cannot lie.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "chess/position.hpp"

namespace openings {

// A unit on its square; empty (false) when there is none.
struct Placed {
    chess::PieceType type = chess::NO_PIECE_TYPE;
    chess::Square square = chess::NO_SQUARE;
    explicit operator bool() const { return square != chess::NO_SQUARE; }
};

struct MoveFacts {
    chess::Color us = chess::WHITE;
    chess::PieceType type = chess::NO_PIECE_TYPE;  // the piece that moves (the king when castling)
    chess::Square from = chess::NO_SQUARE;
    chess::Square to = chess::NO_SQUARE;
    bool castling = false;
    bool short_castling = false;
    Placed victim;              // what the move takes
    bool recapture = false;     // it takes back on the square of the move before
    bool victim_loose = false;  // nothing defended what it takes
    chess::PieceType promotion = chess::NO_PIECE_TYPE;
    bool check = false;
    bool mate = false;

    // Where the piece goes.
    bool development = false;  // a knight or a bishop leaves its starting square
    bool fianchetto = false;
    bool prepares_fianchetto = false;  // a knight's pawn one step up, its bishop still at home
    bool out_of_check = false;
    bool loses_castling = false;  // a king's step (not castling) that gives up the right to castle
    bool centre_pawn = false;     // a pawn that takes its place on d4, e4, d5 or e5
    bool space = false;           // a pawn on its fourth rank or beyond
    bool outpost = false;         // a knight or bishop in the enemy half that no pawn can chase
    int open_file = 0;            // a rook or queen on a file: 2 open, 1 half-open

    // What the move costs: the moved piece can be won where it stands (`taker` takes it), or
    // another piece (not a pawn) is left to be won.
    Placed taker;
    Placed abandoned;
    Placed abandoned_taker;

    // What the move threatens, were the side to play again.
    chess::Square mate_threat = chess::NO_SQUARE;  // the square of the mating move
    Placed threat;                                 // an enemy unit now won by an exchange
    Placed threat_by;                              // the piece that would take it first
    Placed threat_partner;                         // another piece of the side that attacks it
    std::vector<Placed> attacked;  // enemy units the piece attacks: worth more, loose, or a pawn a pawn hits
    std::vector<Placed> forked;    // enemy pieces it attacks that are worth more than it or loose
    Placed pinned;                 // an enemy piece pinned by the moved piece
    bool pinned_to_king = false;
    Placed unmasked;         // a piece of the side whose line the move opens onto an enemy unit
    Placed unmasked_target;  // that unit

    // What the move keeps or prepares.
    Placed defended;           // a piece of the side that was to be won and no longer is
    Placed guarded;            // a piece of the side, attacked, that the moved piece now defends
    Placed supported;          // a pawn of the side, in the centre or advanced, that the piece now backs
    bool behind_pawn = false;  // a rook or queen behind `supported`, on its file, to back its advance
    bool connects_rooks = false;
    Placed aligned;        // the enemy king or queen on the moved piece's line, behind other units
    bool escapes = false;  // the moved piece was to be won where it stood, and is safe now
    bool prepares_short = false;
    bool prepares_long = false;
    bool stops_castling = false;            // the enemy king can no longer castle short past the moved piece
    std::vector<Placed> opened;             // pieces of the side whose lines the move opens
    chess::Square push = chess::NO_SQUARE;  // a pawn push that the move supports
    chess::Square taken_square = chess::NO_SQUARE;  // a square taken from an enemy piece...
    Placed taken_from;                              // ...that could go there
    std::vector<chess::Square> centre;              // centre squares the moved piece controls
    std::vector<chess::Square> control;     // empty squares it covers, furthest into the enemy camp first
    std::array<bool, 64> occupied_after{};  // the squares that hold a unit after the move
    Placed aimed;                           // an enemy pawn by the enemy king that the moved piece aims at
    bool aimed_king_alone = false;          // only the king defends it (f7 before castling)
};

// The facts of `move` in `position`; none when the move is not legal there. `last_capture` is
// the move played just before when it took something (a capture on its square is a recapture).
std::optional<MoveFacts> read_move(const chess::Position& position, chess::Move move,
                                   const chess::Move* last_capture);

// What the side to move wins by taking on `move.to()` with `move`, both sides then taking back
// with their cheapest piece for as long as it pays (the static exchange); in pawns.
int exchange_gain(const chess::Position& position, chess::Move move);

// The worth of a piece in pawns (the king counts as more than everything else).
int piece_value(chess::PieceType type);

}  // namespace openings
