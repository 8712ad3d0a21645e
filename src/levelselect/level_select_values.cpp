/*
 * Holds a table of level-select layouts and finds a game's row in it. Small helpers turn pairs of
 * numbers into slots, and arrows come either from a fixed zigzag or from the steps between slots.
 * buildTable puts these together on the first call of levelSelectValues, and later calls read the
 * same table. The order of a slot list matters, since stepArrows joins each slot to the one after
 * it.
 */
#include "levelselect/level_select_values.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace sprout {
namespace {

using Values = LevelSelectValues;
using Points = std::vector<Vec2>;
using Arrows = std::vector<Values::Arrow>;

// Row by row from the top left; all in percent.
Points grid(std::initializer_list<double> columns, std::initializer_list<double> rows) {
  Points slots;
  // Rows are the outer loop: columns 25, 50, 75 with rows 70, 50, 30 give (25, 70), (50, 70), (75,
  // 70) and then (25, 50).
  for (const double y : rows) {
    for (const double x : columns) slots.push_back(percent(x, y));
  }
  return slots;
}

Points path(Vec2 (*unit)(double, double), Points places) {
  // places is the function's own copy, so the pairs are converted where they stand, on the scale
  // that unit sets.
  for (Vec2& place : places) place = unit(place.x, place.y);
  return places;
}

Arrows zigzagArrows(const std::string& game) {
  const std::string right = game + "_direction_right.png", left = game + "_direction_left.png";
  // The heights lie about halfway between the slots of the zigzag list in buildTable, which stand
  // at 75, 63, 50, 38 and 25: 69 between the first two, 56 between the next two. That list starts
  // on the left, so a right arrow comes first.
  return {
      {right, percent(50, 69)}, {left, percent(50, 56)}, {right, percent(50, 44)}, {left, percent(50, 32)}};
}

struct StepImages {
  std::string right, left, up, down;
};

StepImages directionImages(const std::string& game) {
  const std::string prefix = game + "_direction_";
  return {prefix + "right.png", prefix + "left.png", prefix + "up.png", prefix + "down.png"};
}

// One picture between each slot and the next, on whole percents of the height.
Arrows stepArrows(std::span<const Vec2> slots, const StepImages& images, float scale) {
  constexpr float kOnePercent = percent(0, 1).y;
  Arrows arrows;
  // Starting at the second slot gives one picture fewer than there are slots, and none for a
  // single slot or an empty list.
  for (size_t i = 1; i < slots.size(); ++i) {
    const Vec2 step = slots[i] - slots[i - 1];
    const Vec2 middle = lerp(slots[i - 1], slots[i], 0.5);
    // The longer side of the step picks the direction, and a tie counts as up or down. y grows
    // upwards, so a negative step.y means down.
    const bool isSideways = std::abs(step.x) > std::abs(step.y);
    const std::string& image =
        isSideways ? (step.x > 0 ? images.right : images.left) : (step.y > 0 ? images.up : images.down);
    // Only the height is rounded down. In snake, the step from (80, 80) to (80, 65) has its middle
    // at 72.5 percent, so its down arrow goes to 72.
    arrows.push_back({image, {middle.x, std::floor(middle.y / kOnePercent) * kOnePercent}, scale});
  }
  return arrows;
}

// clang-format off
std::vector<Values> buildTable() {
  using Number = Values::Number;
  const Points nine = grid({25, 50, 75}, {70, 50, 30});
  const Points twelve = grid({25, 50, 75}, {75, 60, 45, 30});
  const Points wideTwelve = grid({20, 50, 80}, {75, 57, 39, 21});
  const Points zigzag = path(percent, {{25, 75}, {75, 63}, {25, 50}, {75, 38}, {25, 25}});
  // Each row runs against the one above and starts straight below its end, so that the steps of
  // game 2 are purely sideways or purely down.
  const Points snake = path(percent, {
      {20, 80}, {50, 80}, {80, 80}, {80, 65}, {50, 65}, {20, 65}, {20, 50}, {50, 50},
      {80, 50}, {80, 35}, {50, 35}, {20, 35}, {20, 20}, {50, 20}, {80, 20}});
  const Points tankTrack = path(percent, {
      {51, 80}, {76, 80}, {76, 63}, {76, 44}, {57, 44}, {57, 60},
      {38, 60}, {17, 60}, {17, 40}, {17, 25}, {50, 25}, {82, 25}});
  const Points forestTrail = path(percent, {
      {80, 12}, {55, 13}, {36, 23}, {55, 35}, {75, 46}, {69, 63}, {38, 66}, {20, 75}});
  const Points gardenPath = path(percent, {
      {35, 7}, {56, 8}, {76, 15}, {87, 23}, {87, 34}, {76, 44},
      {63, 52}, {46, 47}, {34, 55}, {23, 65}, {12, 75}, {35, 76}});
  // These pairs go through perMille, not percent, hence the larger numbers. The row of game 41
  // joins only the first nine of the twelve slots, which makes eight pictures.
  const Points raceTrack = path(perMille, {
      {780, 390}, {780, 250}, {640, 123}, {480, 230}, {480, 350}, {480, 520},
      {330, 626}, {145, 730}, {330, 820}, {560, 820}, {760, 730}, {780, 520}});
  // One picture serves both ways along a line, so a step only chooses between sideways and
  // upright.
  const StepImages ropes{"sheng_h.png", "sheng_h.png", "sheng_s.png", "sheng_s.png"};

  // A field left out keeps the struct's default, such as 20 for swipeThreshold. Designated
  // initialisers must follow the order in which the struct declares its fields, or the row does
  // not compile. Giving pageButtons makes a row a quiz, here 55 and 56.
  return {
      {.game = 1, .slots = zigzag, .iconScale = 0.65, .number = Number{35, kWhite, {2, 1}},
       .dots = {percent(45, 15), 10, "game1_"}, .arrows = zigzagArrows("game1"), .showsArrows = true},
      {.game = 2, .slots = snake, .iconScale = 0.55, .number = Number{22, kWhite, {0, 8}},
       .dots = {percent(20, 15)}, .arrows = stepArrows(snake, directionImages("game2"), 0.6),
       .showsArrows = true, .showsStars = true},
      {.game = 3, .slots = tankTrack, .iconScale = 0.95, .number = std::nullopt, .dots = {percent(45, 15)}},
      {.game = 4, .slots = wideTwelve, .iconScale = 0.8, .number = Number{32, kWhite, {-1, 1}},
       .dots = {percent(35, 15)}},
      {.game = 11, .slots = forestTrail, .iconScale = 0.65, .number = Number{32, kWhite, {-2, 1}},
       .dots = {percent(45, 15)}, .arrows = zigzagArrows("game11")},
      {.game = 12, .slots = gardenPath, .iconScale = 0.55, .number = Number{22},
       .dots = {percent(20, 15)}, .arrows = stepArrows(gardenPath, directionImages("game12"), 0.6)},
      {.game = 13, .slots = twelve, .iconScale = 0.95, .number = Number{27, kBlack, {0, 2}},
       .dots = {percent(45, 15)}},
      {.game = 14, .slots = wideTwelve, .iconScale = 0.8, .number = Number{32, kWhite, {-1, 1}},
       .dots = {percent(35, 15)}},
      {.game = 21, .slots = grid({25, 50, 75}, {77, 64, 51, 38, 25}), .iconScale = 0.8,
       .number = Number{28, kBlack, {0, 8}}, .dots = {percent(45, 12)}, .arrows = zigzagArrows("game21")},
      {.game = 22, .slots = nine, .iconScale = 0.99, .number = Number{28, kBlack, {0, 3}},
       .dots = {percent(45, 12)}, .arrows = zigzagArrows("game1")},
      {.game = 23, .slots = grid({10, 30, 50, 70, 90}, {80, 70, 60, 50, 40, 30, 20}), .iconScale = 0.6,
       .number = Number{26, kWhite, {0, 1}}, .dots = {percent(45, 7)}, .arrows = zigzagArrows("game1")},
      {.game = 24, .slots = nine, .iconScale = 0.8, .number = Number{32, kWhite, {-1, 0}},
       .dots = {percent(40, 12)}, .arrows = zigzagArrows("game1")},
      {.game = 31, .slots = grid({12, 31, 50, 69, 88}, {80, 68, 56, 44, 32, 20}), .iconScale = 0.65,
       .number = Number{28, kWhite, {-2, 1}}, .dots = {percent(45, 8)}},
      {.game = 33, .slots = nine, .iconScale = 0.95, .number = Number{29, kBlack, {0, 8}},
       .dots = {percent(45, 15)}},
      {.game = 34, .slots = twelve, .iconScale = 0.95, .number = Number{29, kBlack, {0, 8}},
       .dots = {percent(35, 15)}},
      {.game = 35, .slots = nine, .iconScale = 0.95, .number = Number{27, kBlack, {-1, 6}},
       .dots = {percent(20, 15)}},
      {.game = 41, .slots = raceTrack, .iconScale = 0.5, .number = Number{26, kWhite, {0, 1}},
       .dots = {percent(40, 8)}, .arrows = stepArrows(std::span(raceTrack).first(9), ropes, 0.7),
       .swipeThreshold = 50, .restartsMusicOnEveryPage = true},
      {.game = 55, .slots = grid({12, 31, 50, 69, 88}, {80, 70, 60, 50, 40, 30, 20}), .iconScale = 0.9,
       .number = Number{27, kBlack}, .dots = {percent(45, 8)}, .restartsMusicOnEveryPage = true,
       .backButton = percent(10, 8), .pageButtons = Values::PageButtons{percent(70, 8), percent(90, 8)}},
      {.game = 56, .slots = grid({21, 41, 61, 81}, {75, 63, 51, 39, 27}), .iconScale = 0.8,
       .number = Number{27}, .dots = {percent(23, 15), 6},
       .pageButtons = Values::PageButtons{percent(70, 7), percent(90, 7)}},
  };
}
// clang-format on

}  // namespace

const LevelSelectValues& levelSelectValues(int game) {
  // A local static is built once, even if two threads make the first call together, and the
  // reference given out stays good until the program ends. The number asked for has to be in the
  // table.
  static const std::vector<Values> table = buildTable();
  const auto found = std::ranges::find(table, game, &Values::game);
  assert(found != table.end());
  return *found;
}

}  // namespace sprout
