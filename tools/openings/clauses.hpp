// What a move does, in one clause worked out from the position: the shared table of the moves
// that the main lines' own sentences (ideas.cpp) do not cover. Every clause is built on the facts
// that board_facts.hpp reads on the board (a mate, a piece left en prise, a threat, a pin, a
// line opened, a square taken...), the most important first, so none can be false.
#pragma once

#include <string>

#include "chess/position.hpp"

namespace openings {

// What a move is for, as the lesson's hint names it without giving the move away; the first
// fact of the move's clause.
enum class Purpose {
    MATE,
    CASTLE,
    RECAPTURE,
    WIN,        // takes what nothing defended
    SACRIFICE,  // takes, and the piece can be won back for more
    CAPTURE,
    CHECK,
    PARRY,   // answers a check
    GAMBIT,  // a pawn offered
    MATE_THREAT,
    THREAT,
    FORK,
    PIN,
    ATTACK,
    CHASE,       // a pawn attacks a piece
    BREAK,       // a pawn attacks a pawn
    DISCOVERED,  // the move opens a line onto an enemy unit
    DEFEND,
    SUPPORT,  // backs a pawn of its side
    ESCAPE,
    PREPARE_CASTLING,
    STOP_CASTLING,
    FIANCHETTO,
    OPEN_LINE,
    PREPARE_PUSH,
    TAKE_SQUARE,
    CENTRE,          // a pawn takes its place in the centre
    CENTRE_CONTROL,  // the piece covers centre squares
    SPACE,
    AIM,      // at a pawn that shields the enemy king
    ALIGN,    // on the line of the enemy king or queen
    CONNECT,  // the rooks see each other
    FILE,
    OUTPOST,
    CONTROL,  // squares, when nothing more is to be said
    DEVELOP,
    KING,
    OTHER,
};

struct MovePurpose {
    Purpose purpose = Purpose::OTHER;
    chess::PieceType piece = chess::NO_PIECE_TYPE;   // the piece that moves (the king when castling)
    chess::PieceType target = chess::NO_PIECE_TYPE;  // what it attacks, defends or backs, if anything
    bool develops = false;                           // a knight or bishop leaves its starting square
    bool check = false;
};

// The clause for `move` played in `position` ("le Cavalier se développe et attaque le pion e5"),
// in lower case and without a final point; empty when the move is not legal there. `last_capture`
// is the move played just before when it took something, so that a capture on its square reads
// as a recapture.
std::string move_clause(const chess::Position& position, chess::Move move, const chess::Move* last_capture);

// What the same move is for.
MovePurpose move_purpose(const chess::Position& position, chess::Move move, const chess::Move* last_capture);

}  // namespace openings
