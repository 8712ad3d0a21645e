/*
 * Holds ten characters as strokes on a small grid, converts them to screen points, and draws them
 * with one press and release for each stroke. Saving follows each character, so a run of them is
 * written in order.
 */
#include "support/players/handwriter.h"

namespace sprout::handwriter {
namespace {

constexpr Vec2 kGridTopLeft{60, 428};
constexpr float kGridStep = 36;
constexpr double kPutAwaySeconds = 1.5;

// On a grid of 10 × 10, with y running down.
// clang-format off
const std::vector<std::vector<Stroke>> kCharacters = {
    {{{1, 5.2}, {9, 4.8}}},
    {{{3, 3}, {7, 2.8}}, {{1, 7.2}, {9, 7}}},
    {{{2.5, 2}, {7.5, 1.8}}, {{3, 5}, {7, 4.8}}, {{1, 8.2}, {9, 8}}},
    {{{1.5, 2.5}, {2, 8}}, {{1.5, 2.5}, {8.5, 2.3}, {8, 8}}, {{4.2, 2.5}, {4, 4.5}, {3, 6}},
     {{5.8, 2.5}, {5.8, 5.3}, {7.4, 5.4}}, {{2, 7.5}, {8, 7.4}}},
    {{{2.5, 2}, {7.5, 1.8}}, {{4.8, 2}, {3.6, 8.2}}, {{2.5, 5}, {6.8, 4.8}, {6.5, 8.2}}, {{1, 8.3}, {9, 8.2}}},
    {{{4.5, 1}, {5.4, 2.2}}, {{1, 3.8}, {9, 3.5}}, {{4, 5.4}, {2, 8.6}}, {{6, 5.4}, {8, 8.5}}},
    {{{1, 5.4}, {9, 4}}, {{4.3, 1.3}, {4.3, 7.5}, {5.2, 8.4}, {8, 8.3}}},
    {{{3.8, 3.5}, {3, 6}, {1, 8}}, {{5.4, 2}, {6.6, 5.6}, {9, 8}}},
    {{{4.3, 1}, {3.6, 6}, {1.2, 9}}, {{1.5, 4}, {6.3, 3.4}, {6, 8.3}, {9, 8.4}, {9, 6.8}}},
    {{{1, 4.6}, {9, 4.3}}, {{5, 1}, {5, 9.3}}},
};
// clang-format on

}  // namespace

std::vector<Stroke> strokesOf(int character) {
  // Characters count from 1, and at() throws for one outside the table. The strokes are a copy, so
  // scaling them leaves the table as it is.
  std::vector<Stroke> strokes = kCharacters.at(character - 1);
  for (Stroke& stroke : strokes) {
    // The grid's y runs down and the screen's up, hence the minus: (1, 5.2) becomes (60 + 36, 428
    // - 187.2) = (96, 240.8).
    for (Vec2& corner : stroke) corner = kGridTopLeft + Vec2(corner.x, -corner.y) * kGridStep;
  }
  return strokes;
}

void write(Driver& app, int character) {
  for (const Stroke& stroke : strokesOf(character)) {
    app.press(stroke.front());
    // Each slide starts where the last one ended, so the finger stays down round the corners.
    for (size_t i = 1; i < stroke.size(); ++i) app.slide(stroke[i - 1], stroke[i], 0.1);
    app.release(stroke.back());
  }
}

void writeAndSave(Driver& app, int first, int last) {
  // Both ends are included.
  for (int character = first; character <= last; ++character) {
    write(app, character);
    app.tap("game67write_btn_save.png");
    app.advance(kPutAwaySeconds);
  }
}

}  // namespace sprout::handwriter
