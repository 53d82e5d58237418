// The two tactic lessons that start from a new random position at every start: the back-rank
// mate and the knight fork.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "lessons/lesson.hpp"

// The source of the draws. The same seed gives the same draws, in the same order.
using LessonRandomEngine = std::mt19937;

// Seeded with `seed` when one is given (tests and TAVLINOR_SEED do), otherwise anew from
// std::random_device.
LessonRandomEngine lesson_random_engine(std::optional<unsigned> seed = std::nullopt);

// The lesson to play for `lesson`: a new position and its moves drawn with `random` for a
// randomised one, `lesson` itself otherwise (nothing is drawn then).
//  - BACK_RANK_MATE: a white rook on files a to e, ranks 1 to 7, added to the file's base
//    position; the first step, when it is an object, expects the rook's climb to the eighth rank.
//  - KNIGHT_FORK: a row of the fork table and one of its start squares for the knight; the
//    description is rewritten, and with two steps at least, the first two steps' moves and
//    texts (the first also its reply). Keys the draw does not write stay as the file wrote them.
Lesson drawn_lesson(const Lesson& lesson, LessonRandomEngine& random);

// Every starting position (FEN) that the knight-fork lesson can draw: one per row of its table
// and start square whose line wins the rook for good.
std::vector<std::string> knight_fork_positions();
