// Everything in which the level-select screens differ. Each game of levels names its own in its entry,
// mostly its scene's `levelSelect`, made from the layouts below.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/canvas.h"

namespace sprout {

struct LevelSelectValues {
  using Slots = std::vector<Vec2>;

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
  using Arrows = std::vector<Arrow>;
  struct PageButtons {
    Vec2 previous;
    Vec2 next;
  };
  struct StepImages {
    std::string right, left, up, down;
  };

  Slots slots;
  float iconScale;
  std::optional<Number> number;  // the label of an open level
  Dots dots;                     // shown when there is more than one page
  Arrows arrows{};
  bool showsArrows = false;  // the other backgrounds draw their own path
  bool showsStars = false;
  float swipeThreshold = 20;
  bool restartsMusicOnEveryPage = false;
  Vec2 backButton = percent(10, 7);
  // The quizzes have these. They also pulse no icon, keep the music's volume and leave with a flip.
  std::optional<PageButtons> pageButtons{};

  bool isQuiz() const { return pageButtons.has_value(); }

  // ---- Layouts ----

  // Row by row from the top left; all in percent.
  static Slots grid(std::initializer_list<double> columns, std::initializer_list<double> rows);
  // Three rows of three, and four rows of three, close together and wide apart: the grids that several
  // games share.
  static Slots nine() { return grid({25, 50, 75}, {70, 50, 30}); }
  static Slots twelve() { return grid({25, 50, 75}, {75, 60, 45, 30}); }
  static Slots wideTwelve() { return grid({20, 50, 80}, {75, 57, 39, 21}); }
  // The whole level select of twelve icons on the wide grid, numbered in white, that two games share.
  static LevelSelectValues wideGridOfTwelve();
  // Places in the unit given (`percent` or `perMille`).
  static Slots path(Vec2 (*unit)(double, double), Slots places);

  // Right, left, right, left down the middle, in the game's pictures "game1_direction_right.png" and
  // "game1_direction_left.png".
  static Arrows zigzagArrows(const std::string& game);
  // The game's "game2_direction_right.png" and its siblings.
  static StepImages directionImages(const std::string& game);
  // One picture between each slot and the next, on whole percents of the height.
  static Arrows stepArrows(std::span<const Vec2> slots, const StepImages& images, float scale);
};

}  // namespace sprout
