// Plays the idiom quiz and the question quiz by touches, with the answers of the text table.
#pragma once

#include <string>
#include <vector>

#include "support/driver.h"

namespace sprout {

// From the fourth pick to the end of its message.
constexpr double kIdiomRoundSeconds = 1.75;

// The idioms of a level, in the order of the text table.
std::vector<std::string> idiomsOfLevel(int level);
// Taps the cell of each character in turn.
void pickCharacters(Driver& app, const std::string& characters);
// Picks each idiom and waits for its round to end.
void clearIdioms(Driver& app, const std::vector<std::string>& idioms);

// ("ask", 7) gives the question of level 7.
std::string questionText(const std::string& name, int level);
int rightColumnOf(int level);
// Closes the hint, if it shows, and takes the bird from its first place to a column.
void flyToColumn(Driver& app, int column);
// The same, and waits for the result panel.
void answerWithColumn(Driver& app, int column);

}  // namespace sprout
