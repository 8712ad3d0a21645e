/*
 * Builds answers from the text table and turns them into taps on labels and buttons, so the table
 * must match what the screen shows.
 */
#include "support/players/quiz_players.h"

#include "engine/strings.h"

namespace sprout {

std::vector<std::string> idiomsOfLevel(int level) {
  // Level 1 has keys 1 to 12, level 2 has 13 to 36 and level 6 has 109 to 144. Every first key
  // leaves 1 when divided by 4, so a level starts with a new idiom and back() has one to add to.
  const auto firstKey = [](int n) { return n == 1 ? 1 : n <= 6 ? 24 * n - 35 : 36 * n - 107; };
  std::vector<std::string> idioms;
  for (int key = firstKey(level); key < firstKey(level + 1); ++key) {
    if (key % 4 == 1) idioms.emplace_back();
    idioms.back() += texts().get(numbered("game55_", key, ""));
  }
  return idioms;
}

void pickCharacters(Driver& app, const std::string& characters) {
  for (const char32_t character : decodeUtf8(characters)) app.tap(app.label(encodeUtf8({&character, 1})));
}

void clearIdioms(Driver& app, const std::vector<std::string>& idioms) {
  for (const std::string& idiom : idioms) {
    pickCharacters(app, idiom);
    app.advance(kIdiomRoundSeconds);
  }
}

std::string questionText(const std::string& name, int level) {
  return texts().get(numbered("game56_" + name + "_", level, ""));
}

int rightColumnOf(int level) {
  return parseInt(questionText("right", level)).value_or(0);
}

void flyToColumn(Driver& app, int column) {
  constexpr int kFirstColumn = 2;
  if (app.shows("game56_msg_tishi.png")) app.tap("game56_msg_tishi.png");
  // Column 4 takes two taps to the right, column 2 none.
  for (int step = std::abs(column - kFirstColumn); step > 0; --step) {
    app.tap(column < kFirstColumn ? "game56_buttonm_left.png" : "game56_buttonm_right.png");
  }
}

void answerWithColumn(Driver& app, int column) {
  flyToColumn(app, column);
  app.advanceUntil([&] { return app.shows("resultbg.png"); }, 11);
}

}  // namespace sprout
