// The line of play a lesson walks through, written out for the player once it is played.
#pragma once

#include <string>

#include "lessons/lesson.hpp"

// The lesson's line in French notation with its move numbers ("1.e4 e5 2.Cf3 Cc6"): from its
// "fen", each step's first expected move and its reply, as far as they are legal. A line whose
// "fen" is one move from the standard start position begins with that move ("1.e4 c5 2.Cf3", not
// "1...c5 2.Cf3"). Empty when the lesson has no playable position or no step to play.
std::string complete_line(const Lesson& lesson);
