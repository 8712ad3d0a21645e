// Everything in which the nineteen level-select screens differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "engine/transition.h"

namespace sprout {

struct LevelSelectValues {
  struct Number {
    float size;
    Color color = kWhite;
    Vec2 offset{};
  };
  struct Dots {
    Vec2 first;
    double stepPercent = 10;
    std::string prefix{};  // of the two pictures' names
  };
  struct Arrow {
    std::string image;
    Vec2 position;
    float scale = 1;
  };
  struct PageButtons {
    Vec2 previous;
    Vec2 next;
  };

  int game;
  std::vector<Vec2> slots;
  float iconScale;
  std::optional<Number> number;
  Dots dots;  // shown when there is more than one page
  std::vector<Arrow> arrows{};
  bool showsArrows = false;  // the other backgrounds draw their own path
  bool showsStars = false;
  float swipeThreshold = 20;
  bool restartsMusicOnEveryPage = false;
  Vec2 backButton = percent(10, 7);
  // The quizzes have these. They also pulse no icon, keep the music's volume and leave with a flip.
  std::optional<PageButtons> pageButtons{};

  bool isQuiz() const { return pageButtons.has_value(); }
};

const LevelSelectValues& levelSelectValues(int game);

}  // namespace sprout
