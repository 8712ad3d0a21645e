#include "engine/silhouette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace sprout {
namespace {

// Painting a picture within its silhouette takes more triangles; without a graphics card, that pays where
// it saves a tenth of what painting a picture of some size costs.
constexpr int kLeastPixels = 128 * 128;
constexpr float kMostShare = 0.9f;
// Filtering reads a pixel's neighbours up to one pixel away, and the edges of triangles round.
constexpr float kMargin = 2;
constexpr float kWholeTurn = 2 * std::numbers::pi_v<float>;
// The silhouette is a fan of triangles about the centre, each over a run of these sectors: enough to follow
// rays of a few degrees.
constexpr int kSectors = 360;
// A run may reach this much farther in one sector than in another, and span at most so many sectors.
constexpr float kMostSpread = 1.1f;
constexpr int kMostSectorsPerRun = kSectors / 8;
// Radians by which a run stops short of a neighbour that reaches farther: far more than rounding moves a
// corner, far less than a sector.
constexpr float kStepAngle = 1e-3f;
// The pixels along an edge that are shaded beside it, for each pixel of its length.
constexpr float kEdgeCost = 2;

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

using Fan = std::vector<Vec2>;  // triangles from the first corner to each two next ones

float areaOf(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::abs(twice) / 2;
}

// Whether the pixel is in the picture and shows anything.
bool shows(const Image& image, int x, int row) {
  return x >= 0 && row >= 0 && x < image.width && row < image.height && image.at(x, row).a != 0;
}

// The sectors about the centre, each with the farthest that anything shows in it.
std::vector<float> reachBySector(const Image& image, Vec2 centre) {
  std::vector<float> reach(kSectors, 0);
  const float sectorAngle = kWholeTurn / kSectors;
  const auto sectorOf = [&](float angle) {
    return static_cast<int>(std::floor(angle / sectorAngle));  // may lie past either end: taken round
  };
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      // What lies farthest out in any direction is on the edge of what shows.
      if (!shows(image, x, row) || (shows(image, x - 1, row) && shows(image, x + 1, row) &&
                                    shows(image, x, row - 1) && shows(image, x, row + 1))) {
        continue;
      }
      // The pixel, and the clear pixels around it that filtering reads.
      const Vec2 low(x - kMargin, row - kMargin), high(x + 1 + kMargin, row + 1 + kMargin);
      const std::array<Vec2, 4> corners = {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
      float farthest = 0;
      for (const Vec2 corner : corners) farthest = std::max(farthest, distance(corner, centre));
      int first = 0, last = kSectors - 1;
      if (centre.x < low.x || centre.x > high.x || centre.y < low.y || centre.y > high.y) {
        // Angles about the pixel's own direction, which they lie within half a turn of.
        const Vec2 middle = (low + high) / 2 - centre;
        const float towards = std::atan2(middle.y, middle.x);
        float least = 0, most = 0;
        for (const Vec2 corner : corners) {
          const Vec2 offset = corner - centre;
          float angle = std::atan2(offset.y, offset.x) - towards;
          angle -= kWholeTurn * std::round(angle / kWholeTurn);
          least = std::min(least, angle);
          most = std::max(most, angle);
        }
        first = sectorOf(towards + least);
        last = sectorOf(towards + most);
      }
      for (int sector = first; sector <= last; ++sector) {
        float& r = reach[((sector % kSectors) + kSectors) % kSectors];
        r = std::max(r, farthest);
      }
    }
  }
  return reach;
}

// Neighbouring sectors that reach about as far go together, up to an angle whose chord stays close.
std::vector<std::pair<int, int>> runsOf(const std::vector<float>& reach) {
  std::vector<std::pair<int, int>> runs;  // first sector and one past the last
  for (int first = 0; first < kSectors;) {
    float least = reach[first], most = reach[first];
    int end = first + 1;
    for (; end < kSectors && end - first < kMostSectorsPerRun; ++end) {
      const float nextLeast = std::min(least, reach[end]), nextMost = std::max(most, reach[end]);
      if (nextMost > kMostSpread * nextLeast + kMargin) break;
      least = nextLeast;
      most = nextMost;
    }
    runs.emplace_back(first, end);
    first = end;
  }
  return runs;
}

// The picture's rectangle with its corners cut off at 45 degrees, just outside what shows.
Fan cornersCut(const Image& image) {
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
  if (least[0] == kNone) return {};
  // A pixel at (x, y) covers up to (x + 1, y + 1).
  const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
  Fan shape = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (const HalfPlane& plane :
       {HalfPlane{-1, 0, kMargin - least[0]}, HalfPlane{1, 0, most[0] + 1 + kMargin},
        HalfPlane{0, -1, kMargin - least[1]}, HalfPlane{0, 1, most[1] + 1 + kMargin},
        HalfPlane{-1, -1, 2 * kMargin - least[2]}, HalfPlane{1, 1, most[2] + 2 + 2 * kMargin},
        HalfPlane{-1, 1, 2 * kMargin - least[3] + 1}, HalfPlane{1, -1, most[3] + 1 + 2 * kMargin}}) {
    shape = cut(shape, plane);
  }
  return shape;
}

// A fan of triangles about the centre, each over a run of sectors that reach about as far.
Fan star(const Image& image) {
  const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
  const Vec2 centre(width / 2, height / 2);
  const std::vector<float> reach = reachBySector(image, centre);
  if (std::ranges::all_of(reach, [](float r) { return r == 0; })) return {};
  struct Run {
    float from, to, radius;
  };
  std::vector<Run> runs;
  const float sectorAngle = kWholeTurn / kSectors;
  for (const auto& [first, end] : runsOf(reach)) {
    const float from = sectorAngle * first, to = sectorAngle * end;
    // The chord between the ends of the run passes inside the arc it stands for.
    const float farthest = *std::max_element(reach.begin() + first, reach.begin() + end);
    runs.push_back({from, to, farthest / std::cos((to - from) / 2)});
  }
  // Where one run reaches farther than the next, the nearer one ends a little short of it, so that the
  // triangle between the two turns the same way as the rest of the fan; it holds what the nearer one left.
  for (size_t i = 0; i < runs.size(); ++i) {
    Run &run = runs[i], &next = runs[(i + 1) % runs.size()];
    if (run.radius < next.radius) run.to -= kStepAngle;
    if (next.radius < run.radius) next.from += kStepAngle;
  }
  const std::array<HalfPlane, 4> picture = {HalfPlane{-1, 0, 0}, HalfPlane{1, 0, width}, HalfPlane{0, -1, 0},
                                            HalfPlane{0, 1, height}};
  Fan fan = {centre};
  for (const Run& run : runs) {
    Fan triangle = {centre, centre + Vec2(std::cos(run.from), std::sin(run.from)) * run.radius,
                    centre + Vec2(std::cos(run.to), std::sin(run.to)) * run.radius};
    for (const HalfPlane& edge : picture) triangle = cut(triangle, edge);
    fan.insert(fan.end(), triangle.begin() + 1, triangle.end());
  }
  fan.push_back(fan[1]);
  return fan;
}

// What painting a fan costs, in pixels: the graphics library shades pixels in blocks, so each triangle
// also costs along its edges.
float costOf(const Fan& fan) {
  float cost = 0;
  for (size_t i = 2; i < fan.size(); ++i) {
    const Fan triangle = {fan[0], fan[i - 1], fan[i]};
    const float area = areaOf(triangle);
    if (area == 0) continue;  // where one run reaches farther than the next: shades nothing
    cost += area + kEdgeCost * (distance(fan[0], fan[i - 1]) + distance(fan[i - 1], fan[i]) +
                                distance(fan[i], fan[0]));
  }
  return cost;
}

}  // namespace

std::optional<Silhouette> silhouetteOf(const Image& image) {
  const int right = image.width - 1, bottom = image.height - 1;
  // A picture that shows all its corners leaves out too little to look for what.
  if (image.width * image.height < kLeastPixels || (shows(image, 0, 0) && shows(image, right, 0) &&
                                                    shows(image, 0, bottom) && shows(image, right, bottom))) {
    return std::nullopt;
  }
  const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
  const Fan whole = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  Fan cheapest = whole;
  for (Fan fan : {cornersCut(image), star(image)}) {
    if (!fan.empty() && costOf(fan) < costOf(cheapest)) cheapest = std::move(fan);
  }
  if (costOf(cheapest) > kMostShare * costOf(whole)) return std::nullopt;
  Silhouette silhouette;
  // Cut at the picture's edges, a corner may lie a rounding outside it, where the renderer takes no shares.
  const auto share = [](float along, float extent) { return std::clamp(along / extent, 0.0f, 1.0f); };
  for (const Vec2 corner : cheapest) silhouette.emplace_back(share(corner.x, width), share(corner.y, height));
  return silhouette;
}

}  // namespace sprout
