/*
 * Draws a rectangle of a texture in one piece, in nine stretched pieces or cut down to a share,
 * and paints nodes into a texture of its own. For a plain sprite the content size picks the way:
 * equal to the picture's rectangle means one piece, otherwise nine. Texture rectangles count y
 * down from the top and content counts it up from the bottom, so both drawing paths turn y over.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <array>

#include "engine/painter.h"
#include "engine/texture.h"

namespace sprout {

Sprite::Sprite(const std::string& image, const Rect& rect) : Sprite(Picture{textures().get(image), rect}) {}

Sprite::Sprite(Picture picture) {
  setAnchor(kCentre);
  setPicture(std::move(picture));
}

void Sprite::setImage(const std::string& image, const Rect& rect) {
  setPicture({textures().get(image), rect});
}

void Sprite::setPicture(Picture picture) {
  picture_ = std::move(picture);
  // Resolved before the size is taken, since drawing compares the content size with this
  // rectangle.
  if (picture_.rect == Rect()) picture_.rect = Rect({}, picture_.texture->size());
  setContentSize(picture_.rect.size());
}

void Sprite::setNineSlice(Size size) {
  // Only the content size changes, and a later setPicture resets it, so the picture has to be set
  // first.
  setContentSize(size);
}

void Sprite::draw(Painter& painter, const Transform& toDevice, Color tint) {
  if (contentSize() == picture_.rect.size()) {
    drawPart(painter, toDevice, tint, Rect({}, contentSize()));
  } else {
    drawNineSlices(painter, toDevice, tint);
  }
}

void Sprite::drawPart(Painter& painter, const Transform& toDevice, Color tint, const Rect& part) const {
  const Rect& whole = picture_.rect;
  // A flipped source starts at the far edge and has a negative width: for a picture at x 10, 100
  // wide, a part from 0 to 30 reads from 110 back to 80.
  const float left = isFlippedX_ ? whole.maxX() - part.x : whole.x + part.x;
  const float top = isFlippedY_ ? whole.y + part.maxY() : whole.maxY() - part.maxY();
  const Rect source(left, top, isFlippedX_ ? -part.width : part.width,
                    isFlippedY_ ? -part.height : part.height);
  painter.draw(*picture_.texture, source, part, toDevice, tint);
}

void Sprite::drawNineSlices(Painter& painter, const Transform& toDevice, Color tint) const {
  const Rect& whole = picture_.rect;
  const auto cuts = [](float length, float corner) {
    // Keeps the cuts in order on a short side: a corner of 30 in a length of 40 becomes 20, which
    // leaves the middle empty.
    corner = std::min(corner, length / 2);
    return std::array{0.0f, corner, length - corner, length};
  };
  // Source and target share the corner length, so corners are not scaled while there is room: 90
  // pixels drawn 200 wide are cut at 30 and 60, and land at 30 and 170.
  const auto fromX = cuts(whole.width, whole.width / 3), toX = cuts(contentSize().width, whole.width / 3);
  const auto fromY = cuts(whole.height, whole.height / 3), toY = cuts(contentSize().height, whole.height / 3);
  const Size size = picture_.texture->size();
  const auto vertex = [&](int column, int row) {
    const Vec2 source((whole.x + fromX[column]) / size.width, (whole.maxY() - fromY[row]) / size.height);
    return Painter::Vertex{toDevice.apply(Vec2(toX[column], toY[row])), source, tint};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawQuad(*picture_.texture, {vertex(column, row + 1), vertex(column + 1, row + 1),
                                           vertex(column + 1, row), vertex(column, row)});
    }
  }
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Painter& painter, const Transform& toDevice, Color tint) {
  const Size full = contentSize();
  const float missing = 1 - percentage_ / 100;
  // With the default rate, 25 percent of a bar 100 wide cuts off 75 and leaves 25 at the left; a
  // midpoint of 0.5 would start that part at 37.5.
  const Vec2 cut(full.width * missing * changeRate_.x, full.height * missing * changeRate_.y);
  drawPart(painter, toDevice, tint,
           {cut.x * midpoint_.x, cut.y * midpoint_.y, full.width - cut.x, full.height - cut.y});
}

RenderTexture::RenderTexture(Size size) : Sprite(Picture{painter().makeCanvas(size)}) {}

void RenderTexture::stamp(Node& node, const std::vector<Vec2>& places) {
  painter().withCanvas(*picture().texture, [&] {
    for (const Vec2 place : places) {
      // The node stays at the last place afterwards.
      node.setPosition(place);
      node.render(painter(), Painter::projection(contentSize(), Rect({}, contentSize())));
    }
  });
}

void RenderTexture::clear() {
  painter().withCanvas(*picture().texture, [] { painter().clear({0, 0, 0, 0}); });
}

bool RenderTexture::saveToFile(const Path& png) const {
  Image image;
  painter().withCanvas(*picture().texture, [&] { image = painter().readPixels(); });
  return image.savePng(png);
}

}  // namespace sprout
