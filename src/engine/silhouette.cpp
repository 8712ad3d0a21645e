#include "engine/silhouette.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sprout {
namespace {

// Painting a picture within its silhouette takes a few more triangles; without a graphics card, that pays
// where it leaves out a tenth of a picture of some size.
constexpr int kLeastPixels = 128 * 128;
constexpr float kMostShare = 0.9f;
// Filtering reads a pixel's neighbours up to one pixel away, and the edges of triangles round.
constexpr float kMargin = 2;

// Where `a * x + b * y <= limit`.
struct HalfPlane {
  float a, b, limit;
  float excess(Vec2 p) const { return a * p.x + b * p.y - limit; }
};

// The part of a convex polygon inside the half plane.
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, const HalfPlane& plane) {
  std::vector<Vec2> inside;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float a = plane.excess(from), b = plane.excess(to);
    if (a <= 0) inside.push_back(from);
    if ((a < 0 && b > 0) || (a > 0 && b < 0)) inside.push_back(from + (to - from) * (a / (a - b)));
  }
  return inside;
}

float areaOf(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

std::optional<Silhouette> silhouetteOf(const Image& image) {
  const int right = image.width - 1, bottom = image.height - 1;
  const auto showsAt = [&](int x, int row) { return image.at(x, row).a != 0; };
  if (image.width * image.height < kLeastPixels || showsAt(0, 0) || showsAt(right, 0) || showsAt(0, bottom) ||
      showsAt(right, bottom)) {
    return std::nullopt;
  }
  // The least and most of x, y, x + y and x - y over the pixels that show anything.
  constexpr float kNone = std::numeric_limits<float>::max();
  std::array<float, 4> least = {kNone, kNone, kNone, kNone}, most = {-kNone, -kNone, -kNone, -kNone};
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, row).a == 0) continue;
      const std::array<float, 4> measures = {float(x), float(row), float(x + row), float(x - row)};
      for (size_t i = 0; i < measures.size(); ++i) {
        least[i] = std::min(least[i], measures[i]);
        most[i] = std::max(most[i], measures[i]);
      }
    }
  }
  if (least[0] == kNone) return std::nullopt;  // nothing to paint: drawn whole as ever
  // A pixel at (x, y) covers up to (x + 1, y + 1).
  const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
  std::vector<Vec2> shape = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (const HalfPlane& plane :
       {HalfPlane{-1, 0, kMargin - least[0]}, HalfPlane{1, 0, most[0] + 1 + kMargin},
        HalfPlane{0, -1, kMargin - least[1]}, HalfPlane{0, 1, most[1] + 1 + kMargin},
        HalfPlane{-1, -1, 2 * kMargin - least[2]}, HalfPlane{1, 1, most[2] + 2 + 2 * kMargin},
        HalfPlane{-1, 1, 2 * kMargin - least[3] + 1}, HalfPlane{1, -1, most[3] + 1 + 2 * kMargin}}) {
    shape = cut(shape, plane);
  }
  if (areaOf(shape) > kMostShare * width * height) return std::nullopt;
  Silhouette silhouette;
  for (const Vec2 corner : shape) silhouette.emplace_back(corner.x / width, corner.y / height);
  return silhouette;
}

}  // namespace sprout
