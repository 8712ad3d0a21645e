#include "engine/transition.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kBackdrop{73, 185, 247};  // shows behind a flipping scene
constexpr Rect kWhole{0, 0, 1, 1};

Color faded(float share) {
  return {255, 255, 255, static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255)};
}

Color shaded(float brightness) {
  const auto level = static_cast<std::uint8_t>(brightness * 255);
  return {level, level, level};
}

// Draws in shares of the area: (0, 0) is its top left and (1, 1) its bottom right.
class Stage {
 public:
  Stage(Painter& painter, const Rect& area) : painter_(painter), area_(area) {}

  void quad(Texture& picture, Painter::Quad corners) {
    for (Painter::Vertex& corner : corners) {
      corner.device = {area_.x + corner.device.x * area_.width, area_.y + corner.device.y * area_.height};
    }
    painter_.drawQuad(picture, corners);
  }

  // A part of the picture, moved by `shift` and tinted from its top to its bottom.
  void part(Texture& picture, const Rect& part, Vec2 shift = {}, Color top = kWhite, Color bottom = kWhite) {
    const auto corner = [&](float x, float y, Color tint) {
      return Painter::Vertex{Vec2(x, y) + shift, {x, y}, tint};
    };
    quad(picture, {corner(part.x, part.y, top), corner(part.maxX(), part.y, top),
                   corner(part.maxX(), part.maxY(), bottom), corner(part.x, part.maxY(), bottom)});
  }

  // Where an upright line of a bent picture shows: `swell` is how far it sticks out above and below.
  struct Rib {
    float x;
    float swell;
    Color tint;
  };

  // Draws the picture in upright strips, from left to right, between the ribs that `ribAt` gives.
  void bent(Texture& picture, const std::function<Rib(float)>& ribAt) {
    constexpr int kStrips = 64;
    for (int i = 0; i < kStrips; ++i) {
      const float u = static_cast<float>(i) / kStrips, v = static_cast<float>(i + 1) / kStrips;
      const Rib a = ribAt(u), b = ribAt(v);
      quad(picture, {{{{a.x, -a.swell}, {u, 0}, a.tint},
                      {{b.x, -b.swell}, {v, 0}, b.tint},
                      {{b.x, 1 + b.swell}, {v, 1}, b.tint},
                      {{a.x, 1 + a.swell}, {u, 1}, a.tint}}});
    }
  }

  void fill(Color color) { painter_.fill(area_, {}, color); }

 private:
  Painter& painter_;
  Rect area_;
};

void fade(Stage& stage, Texture& from, Texture& to, float t) {
  stage.part(from, kWhole);
  stage.part(to, kWhole, {}, faded(t), faded(t));
}

// A soft edge sweeps down and leaves the new scene above it.
void fadeDown(Stage& stage, Texture& from, Texture& to, float t) {
  constexpr float kSoftness = 0.35f;
  const float edge = t * (1 + kSoftness);
  const float top = std::max(0.0f, edge - kSoftness), bottom = std::min(1.0f, edge);
  stage.part(from, {0, top, 1, 1 - top});
  stage.part(to, {0, 0, 1, top});
  stage.part(to, {0, top, 1, bottom - top}, {}, faded((edge - top) / kSoftness),
             faded((edge - bottom) / kSoftness));
}

// The old scene parts into three columns that leave downwards, upwards and downwards.
void splitColumns(Stage& stage, Texture& from, Texture& to, float t) {
  constexpr int kColumns = 3;
  stage.part(to, kWhole);
  for (int i = 0; i < kColumns; ++i) {
    stage.part(from, {static_cast<float>(i) / kColumns, 0, 1.0f / kColumns, 1}, {0, i % 2 == 0 ? t : -t});
  }
}

// The scenes are the two faces of a card that turns about its upright axis.
void flipX(Stage& stage, Texture& from, Texture& to, float t) {
  constexpr float kEyeDistance = 3;
  const bool isFront = t < 0.5f;
  const float angle = kPi * (isFront ? t : t - 1);
  stage.fill(kBackdrop);
  stage.bent(isFront ? from : to, [&](float u) {
    const float nearness = kEyeDistance / (kEyeDistance + (u - 0.5f) * std::sin(angle));
    return Stage::Rib{0.5f + (u - 0.5f) * std::cos(angle) * nearness, (nearness - 1) / 2,
                      shaded(0.7f + 0.3f * std::cos(angle))};
  });
}

void slide(Stage& stage, Texture& from, Texture& to, float t, float side) {
  stage.part(from, kWhole, {-side * t, 0});
  stage.part(to, kWhole, {side * (1 - t), 0});
}

// The page rolls over a cylinder that travels from the right edge to beyond the left one.
void turnPage(Stage& stage, Texture& page, Texture& beneath, float t) {
  constexpr float kRadius = 0.11f;
  const float fold = 1 - t * (1 + kRadius);
  stage.part(beneath, kWhole, {}, shaded(0.75f + 0.25f * t), shaded(0.75f + 0.25f * t));
  stage.bent(page, [&](float u) {
    if (u <= fold) return Stage::Rib{u, 0, kWhite};
    const float angle = std::min((u - fold) / kRadius, kPi);
    const float flatBack = u - fold - angle * kRadius;
    return Stage::Rib{fold + kRadius * std::sin(angle) - flatBack, 0.015f * (1 - std::cos(angle)),
                      shaded(1 - 0.35f * std::sin(angle) - 0.12f * angle / kPi)};
  });
}

}  // namespace

void drawTransition(Painter& painter, Transition transition, Texture& from, Texture& to, const Rect& area,
                    float progress) {
  Stage stage(painter, area);
  const float t = progress * progress * (3 - 2 * progress);  // starts and ends gently
  switch (transition) {
    case Transition::None: return stage.part(to, kWhole);
    case Transition::Fade: return fade(stage, from, to, t);
    case Transition::FadeDown: return fadeDown(stage, from, to, t);
    case Transition::SplitColumns: return splitColumns(stage, from, to, t);
    case Transition::FlipX: return flipX(stage, from, to, t);
    case Transition::SlideFromLeft: return slide(stage, from, to, t, -1);
    case Transition::SlideFromRight: return slide(stage, from, to, t, 1);
    case Transition::PageForward: return turnPage(stage, from, to, t);
    case Transition::PageBackward: return turnPage(stage, to, from, 1 - t);
  }
}

}  // namespace sprout
