#include "engine/painter.h"

#include <SDL.h>

#include <algorithm>

namespace sprout {
namespace {

void blendPremultiplied(SDL_Texture* texture) {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer has no custom modes; its plain one only darkens soft edges a little.
  if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

Handle<SDL_Texture> createTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access) {
  Handle<SDL_Texture> texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access,
                                                static_cast<int>(size.width), static_cast<int>(size.height)),
                              SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

Painter::Quad corners(const Rect& target, const Transform& toDevice, const Rect& source, Color tint) {
  return {{{toDevice.apply(Vec2(target.x, target.maxY())), {source.x, source.y}, tint},
           {toDevice.apply(Vec2(target.maxX(), target.maxY())), {source.maxX(), source.y}, tint},
           {toDevice.apply(Vec2(target.maxX(), target.y)), {source.maxX(), source.maxY()}, tint},
           {toDevice.apply(Vec2(target.x, target.y)), {source.x, source.maxY()}, tint}}};
}

Rect boundsOf(const Painter::Quad& quad) {
  const auto [left, right] =
      std::ranges::minmax(quad, {}, [](const Painter::Vertex& v) { return v.device.x; });
  const auto [top, bottom] =
      std::ranges::minmax(quad, {}, [](const Painter::Vertex& v) { return v.device.y; });
  return {left.device.x, top.device.y, right.device.x - left.device.x, bottom.device.y - top.device.y};
}

Rect united(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// Whether two areas share a pixel. Areas that only touch cover different pixels.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

// A picture at its own size stays sharp only on whole pixels. Says whether it is upright there, and so
// shows each of its pixels on one of the device's.
bool snapToPixels(Painter::Quad& quad, const Rect& source) {
  constexpr float kTolerance = 0.01f;
  const Vec2 corner = quad[0].device;
  const Vec2 ownSize(std::abs(source.width), std::abs(source.height));
  if (distance(quad[2].device - corner, ownSize) > kTolerance) return false;
  const bool isUpright = std::abs(quad[1].device.y - corner.y) <= kTolerance;
  const Vec2 shift =
      Vec2(std::floor(corner.x + 0.5f + kTolerance), std::floor(corner.y + 0.5f + kTolerance)) - corner;
  for (Painter::Vertex& vertex : quad) vertex.device += shift;
  return isUpright;
}

}  // namespace

Transform Painter::projection(Size area, const Rect& device) {
  return {device.width / area.width, 0, 0, -device.height / area.height, device.x, device.maxY()};
}

void Painter::draw(Texture& texture, const Rect& source, const Rect& target, const Transform& toDevice,
                   Color tint) {
  const Size size = texture.size();
  if (size.width == 0 || tint.a == 0 || !toDevice.apply(target).intersects(visibleArea())) return;
  const Rect share(source.x / size.width, source.y / size.height, source.width / size.width,
                   source.height / size.height);
  Quad quad = corners(target, toDevice, share, tint);
  const bool isWhole = snapToPixels(quad, source);
  drawQuad(texture, quad, isWhole);
}

void Painter::drawQuad(Texture& texture, const Quad& quad, bool isWhole) {
  if (!upload(texture)) return;
  // Without a graphics card, not blending a background saves a third of the frame.
  const bool isOpaque =
      texture.isOpaque_ && std::ranges::all_of(quad, [](const Vertex& v) { return v.tint.a == 255; });
  Quad tinted = quad;
  for (Vertex& vertex : tinted) vertex.tint = premultiplied(vertex.tint);
  queue(texture.shared_from_this(), isOpaque, isWhole, tinted);
}

void Painter::fill(const Rect& target, const Transform& toDevice, Color color) {
  queue(nullptr, false, false, corners(target, toDevice, {}, color));
}

void Painter::clear(Color color) {
  flush();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

Rect Painter::visibleArea() const {
  SDL_Rect area;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &area);
  } else {
    SDL_RenderGetViewport(renderer_, &area);
  }
  return {area.x, area.y, area.w, area.h};
}

void Painter::withClip(const Rect& device, const std::function<void()>& paint) {
  const auto whole = [](const Rect& r) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return SDL_Rect{round(r.x), round(r.y), round(r.maxX()) - round(r.x), round(r.maxY()) - round(r.y)};
  };
  const bool wasClipped = SDL_RenderIsClipEnabled(renderer_);
  const SDL_Rect outer = whole(visibleArea());
  const SDL_Rect wanted = whole(device);
  SDL_Rect inner;
  if (!SDL_IntersectRect(&outer, &wanted, &inner)) return;
  flush();
  SDL_RenderSetClipRect(renderer_, &inner);
  paint();
  flush();
  SDL_RenderSetClipRect(renderer_, wasClipped ? &outer : nullptr);
}

TexturePtr Painter::makeCanvas(Size size) {
  auto canvas = std::make_shared<Texture>("", Image());
  canvas->size_ = {std::trunc(size.width), std::trunc(size.height)};
  canvas->isOpaque_ = false;
  canvas->uploaded_ = createTexture(renderer_, size, SDL_TEXTUREACCESS_TARGET);
  withCanvas(*canvas, [this] { clear({0, 0, 0, 0}); });
  return canvas;
}

void Painter::withCanvas(Texture& canvas, const std::function<void()>& paint) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  flush();
  if (!canvas.uploaded_ || SDL_SetRenderTarget(renderer_, canvas.uploaded_.get()) != 0) return;
  paint();
  flush();
  SDL_SetRenderTarget(renderer_, previous);
}

Image Painter::readPixels() {
  flush();
  SDL_Rect area;
  SDL_RenderGetViewport(renderer_, &area);
  Image image(area.w, area.h);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch());
  return image;
}

SDL_Texture* Painter::upload(Texture& texture) {
  if (!texture.image_.pixels.empty()) {
    texture.uploaded_ = createTexture(renderer_, texture.size(), SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.uploaded_.get(), nullptr, texture.image_.pixels.data(), texture.image_.pitch());
    texture.image_ = Image();
  }
  return texture.uploaded_.get();
}

void Painter::queue(TexturePtr texture, bool isOpaque, bool isWhole, const Quad& quad) {
  // Looking further back finds little more and costs a test for every quad on the way.
  constexpr int kLookBack = 8;
  const Rect bounds = boundsOf(quad);
  const auto isInTheWay = [&](const Batch& batch) {
    return overlap(batch.all, bounds) &&
           std::ranges::any_of(batch.bounds, [&](const Rect& each) { return overlap(each, bounds); });
  };
  for (int i = std::ssize(batches_) - 1; i >= 0 && i >= std::ssize(batches_) - kLookBack; --i) {
    Batch& batch = batches_[i];
    if (batch.texture == texture && batch.isOpaque == isOpaque && batch.isWhole == isWhole) {
      batch.quads.push_back(quad);
      batch.bounds.push_back(bounds);
      batch.all = united(batch.all, bounds);
      return;
    }
    if (isInTheWay(batch)) break;
  }
  batches_.push_back({std::move(texture), isOpaque, isWhole, {quad}, {bounds}, bounds});
}

void Painter::flush() {
  for (const Batch& batch : batches_) submit(batch);
  batches_.clear();
}

void Painter::submit(const Batch& batch) {
  SDL_Texture* texture = batch.texture ? batch.texture->uploaded_.get() : nullptr;
  if (texture && batch.texture->isWhole_ != batch.isWhole) {
    // The renderer applies a texture's filter when it draws, so what it holds goes first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, batch.isWhole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    batch.texture->isWhole_ = batch.isWhole;
  }
  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else if (batch.isOpaque) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  } else {
    blendPremultiplied(texture);
  }
  constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const Quad& quad : batch.quads) {
    for (const int corner : kTriangles) indices.push_back(static_cast<int>(vertices.size()) + corner);
    for (const Vertex& v : quad) {
      vertices.push_back(
          {{v.device.x, v.device.y}, {v.tint.r, v.tint.g, v.tint.b, v.tint.a}, {v.source.x, v.source.y}});
    }
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace sprout
