/*
 * Finds where rectangles overlap and composes, inverts and applies affine transforms, all by value
 * and without shared state.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <array>

namespace sprout {

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float maxX = std::min(a.maxX(), b.maxX()), maxY = std::min(a.maxY(), b.maxY());
  // Rectangles that only touch, such as x 0 to 10 and 10 to 20, share no area and give nothing,
  // though `intersects` accepts them.
  if (maxX <= x || maxY <= y) return std::nullopt;
  return Rect(x, y, maxX - x, maxY - y);
}

Rect Transform::apply(const Rect& rect) const {
  // All four corners count, since under a rotation any of them can be outermost.
  return boundsOf(std::array{apply(Vec2(rect.x, rect.y)), apply(Vec2(rect.maxX(), rect.y)),
                             apply(Vec2(rect.x, rect.maxY())), apply(Vec2(rect.maxX(), rect.maxY()))});
}

Transform Transform::operator*(const Transform& inner) const {
  const Vec2 origin = apply(Vec2(inner.tx, inner.ty));
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Transform Transform::inverse() const {
  const float det = a * d - b * c;
  // Without an inverse, the identity is returned.
  if (det == 0) return {};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace sprout
