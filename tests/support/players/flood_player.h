// Plays the colour flood by touches, with a model of the rules of its own.
#pragma once

#include "support/driver.h"

namespace sprout {

// The colours of the 255 blocks as digits, row by row from the top left.
using FloodBoard = std::string;

FloodBoard shownFloodBoard(const Driver& app);
// What a press of a colour should make of the board.
FloodBoard flooded(FloodBoard board, char colour);
// The colours that fill the board when each press takes in as much as it can.
std::string greedyFloodColours(FloodBoard board);
void pressFloodColours(Driver& app, const std::string& colours);

}  // namespace sprout
