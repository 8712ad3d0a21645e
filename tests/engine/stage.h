// The fixture of the engine's tests: an empty scene, and pictures of plain colours.
#pragma once

#include "support/app_test.h"

namespace sprout {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P(LooksLike, color, "") {
  constexpr int kTolerance = 6;
  return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
         std::abs(arg.b - color.b) <= kTolerance;
}

class Stage : public AppTest {
 protected:
  // Makes a picture with a left and a right half, and returns its name.
  std::string picture(int width, int height, Color left, Color right) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
      for (int x = 0; x < width; ++x) image.at(x, row) = premultiplied(x < width / 2 ? left : right);
    }
    const Path file = app.dataDir() / numbered("picture", ++pictures);
    image.savePng(file);
    return file;
  }
  std::string picture(int width, int height, Color color) { return picture(width, height, color, color); }

  Color pixel(int x, int y) { return app.screenshot().at(x, static_cast<int>(kCanvas.height) - 1 - y); }

  Scene& scene = app.startEngine();
  int pictures = 0;
};

}  // namespace sprout
