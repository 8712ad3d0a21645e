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

// An upright picture at its own size stays sharp only on whole pixels.
void snapToPixels(Painter::Quad& quad, const Rect& source) {
  constexpr float kTolerance = 0.01f;
  const Vec2 corner = quad[0].device;
  const Vec2 ownSize(std::abs(source.width), std::abs(source.height));
  if (distance(quad[2].device - corner, ownSize) > kTolerance) return;
  const Vec2 shift =
      Vec2(std::floor(corner.x + 0.5f + kTolerance), std::floor(corner.y + 0.5f + kTolerance)) - corner;
  for (Painter::Vertex& vertex : quad) vertex.device += shift;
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
  snapToPixels(quad, source);
  drawQuad(texture, quad);
}

void Painter::drawQuad(Texture& texture, const Quad& quad) {
  SDL_Texture* uploaded = upload(texture);
  if (!uploaded) return;
  // Without a graphics card, not blending a background saves a third of the frame.
  if (texture.isOpaque_ && std::ranges::all_of(quad, [](const Vertex& v) { return v.tint.a == 255; })) {
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
  } else {
    blendPremultiplied(uploaded);
  }
  Quad tinted = quad;
  for (Vertex& vertex : tinted) vertex.tint = premultiplied(vertex.tint);
  submit(uploaded, tinted);
}

void Painter::fill(const Rect& target, const Transform& toDevice, Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  submit(nullptr, corners(target, toDevice, {}, color));
}

void Painter::clear(Color color) {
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
  SDL_RenderSetClipRect(renderer_, &inner);
  paint();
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
  if (!canvas.uploaded_ || SDL_SetRenderTarget(renderer_, canvas.uploaded_.get()) != 0) return;
  paint();
  SDL_SetRenderTarget(renderer_, previous);
}

Image Painter::readPixels() {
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

void Painter::submit(SDL_Texture* texture, const Quad& quad) {
  constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
  std::array<SDL_Vertex, 4> vertices;
  std::ranges::transform(quad, vertices.begin(), [](const Vertex& v) {
    return SDL_Vertex{
        {v.device.x, v.device.y}, {v.tint.r, v.tint.g, v.tint.b, v.tint.a}, {v.source.x, v.source.y}};
  });
  SDL_RenderGeometry(renderer_, texture, vertices.data(), vertices.size(), kTriangles.data(),
                     kTriangles.size());
}

}  // namespace sprout
