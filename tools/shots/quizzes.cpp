/*
 * Registers tours of two quizzes that bring about right and wrong answers on purpose. The idiom
 * tour wins level 1, then loses level 70 by leaving one idiom unsolved. The question tour looks
 * for the levels with the widest texts, to show the layout at its fullest.
 */
#include <algorithm>
#include <ranges>

#include "engine/strings.h"
#include "shots/tour.h"
#include "support/players/quiz_players.h"

namespace sprout {
namespace {

const Tour kIdiomQuiz("game55", [](Driver& app, Album& album) {
  app.launch("game55:1");
  album.save("start");
  clearIdioms(app, idiomsOfLevel(1));
  app.advance(1.9);
  album.save("won");

  app.open("game55:70");
  const std::vector<std::string> idioms = idiomsOfLevel(70);
  app.advance(50);
  pickCharacters(app, idioms[0]);
  app.advance(1.1);
  album.save("right");
  app.advance(1.1);
  album.save("cleared");
  app.advance(2);
  app.tap("game55_button_help.png");
  app.advance(0.6);
  album.save("help");
  app.tap("game55_msg_tishi.png");
  // Leaves out the first idiom, already picked, and the second, kept for the wrong answer.
  clearIdioms(app, {idioms.begin() + 2, idioms.end()});
  // The second idiom backwards, a wrong answer.
  std::u32string backwards = decodeUtf8(idioms[1]);
  // Turned round by whole characters, because reversing the UTF-8 bytes would break those of more
  // than one byte.
  std::ranges::reverse(backwards);
  pickCharacters(app, encodeUtf8(backwards));
  app.advance(1.1);
  album.save("wrong");
  app.advanceUntil([&] { return app.shows("game55_img_lose.png"); }, 180);
  app.advance(1.9);
  album.save("lost");
});

// Compares the width of the laid-out text, not its number of characters. Of equal widths the
// lowest level wins, and the game must have at least one level.
int levelWithLongest(const std::string& name) {
  return std::ranges::max(std::views::iota(1, gameNumbered(56).count + 1), {},
                          [&](int level) { return Label(questionText(name, level), {}).textSize().width; });
}

const Tour kQuestionQuiz("game56", [](Driver& app, Album& album) {
  app.launch("game56:1");
  album.save("hint");
  // The picture's name holds only while column 1 is not the right one for level 1.
  answerWithColumn(app, 1);
  album.save("wrong");

  app.open(numbered("game56:", levelWithLongest("ask"), ""));
  flyToColumn(app, 1);
  app.advance(5.4);
  album.save("longest-question");
  app.advance(3.2);
  album.save("popped");

  const int level = levelWithLongest("des");
  app.open(numbered("game56:", level, ""));
  answerWithColumn(app, rightColumnOf(level));
  album.save("longest-explanation");
});

}  // namespace
}  // namespace sprout
