// Writes 一 to 十 on the pad with drags, in straight lines as a child might.
#pragma once

#include <vector>

#include "support/driver.h"

namespace sprout::handwriter {

// The corners of one stroke, on the canvas.
using Stroke = std::vector<Vec2>;

// Of character 1 to 10.
std::vector<Stroke> strokesOf(int character);

void write(Driver& app, int character);
// Writes each character, saves it and waits until it is put away.
void writeAndSave(Driver& app, int first, int last);

}  // namespace sprout::handwriter
