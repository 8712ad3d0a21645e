// Nodes that show a picture: sprites, progress bars, and a surface to draw on.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace sprout {

// Anchored at its centre.
class Sprite : public Node {
 public:
  struct Picture {
    TexturePtr texture;
    Rect rect{};  // pixels from the texture's top left; empty for all of it
  };

  explicit Sprite(const std::string& image, const Rect& rect = {});
  explicit Sprite(Picture picture);

  // The name of the file that it shows.
  const std::string& image() const { return picture_.texture->name(); }
  // The sprite takes the size of its new picture.
  void setImage(const std::string& image, const Rect& rect = {});
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture);

  bool isFlippedX() const { return isFlippedX_; }
  void setFlippedX(bool flipped) { isFlippedX_ = flipped; }
  void setFlippedY(bool flipped) { isFlippedY_ = flipped; }

  // Fills the size by stretching the picture's middle third; the corners keep their shape.
  void setNineSlice(Size size);

 protected:
  void draw(Painter& painter, const Transform& toDevice, Color tint) override;
  // Draws the part of the picture that lies in `part`, a rectangle of the content.
  void drawPart(Painter& painter, const Transform& toDevice, Color tint, const Rect& part) const;

 private:
  void drawNineSlices(Painter& painter, const Transform& toDevice, Color tint) const;

  Picture picture_;
  bool isFlippedX_ = false;
  bool isFlippedY_ = false;
};

// A bar that shows a share of its picture. By default it fills from the left.
class ProgressTimer : public Sprite {
 public:
  using Sprite::Sprite;

  float percentage() const { return percentage_; }
  void setPercentage(float percentage);
  // The point, from (0, 0) to (1, 1), out of which the bar grows.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  // 1 on an axis along which the bar grows, 0 on one that it always fills.
  void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

 protected:
  void draw(Painter& painter, const Transform& toDevice, Color tint) override;

 private:
  float percentage_ = 0;
  Vec2 midpoint_{0, 0.5};
  Vec2 changeRate_{1, 0};
};

// A picture that starts transparent and keeps what is stamped on it.
class RenderTexture : public Sprite {
 public:
  explicit RenderTexture(Size size);

  // Draws a node that is in no scene once at each place, measured from the bottom left.
  void stamp(Node& node, const std::vector<Vec2>& places);
  void clear();
  [[nodiscard]] bool saveToFile(const Path& png) const;
};

}  // namespace sprout
