#include "engine/geometry.h"

#include <algorithm>

namespace sprout {

Rect Transform::apply(const Rect& rect) const {
  const Vec2 p = apply(Vec2(rect.x, rect.y));
  const Vec2 q = apply(Vec2(rect.maxX(), rect.y));
  const Vec2 r = apply(Vec2(rect.x, rect.maxY()));
  const Vec2 s = apply(Vec2(rect.maxX(), rect.maxY()));
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
  return {left, bottom, right - left, top - bottom};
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
  if (det == 0) return {};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace sprout
