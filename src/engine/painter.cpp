#include "engine/painter.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <ranges>
#include <unordered_map>
#include <utility>

namespace sprout {
namespace {

void blendPremultiplied(SDL_Texture* texture) {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer has no custom modes; its plain one only darkens soft edges a little.
  if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

Handle<SDL_Texture> createTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access,
                                  SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32) {
  Handle<SDL_Texture> texture(SDL_CreateTexture(renderer, format, access, static_cast<int>(size.width),
                                                static_cast<int>(size.height)),
                              SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// The few calls of the graphics library that copy the picture of the screen in one block, where the
// renderer draws with it.
struct FrameCopier {
  decltype(&glGetIntegerv) getIntegerv = nullptr;
  decltype(&glIsEnabled) isEnabled = nullptr;
  decltype(&glEnable) enable = nullptr;
  decltype(&glDisable) disable = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

  static FrameCopier load(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl")) return {};
    const auto find = [](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
      return function != nullptr;
    };
    FrameCopier copier;
    const bool hasAll = find(copier.getIntegerv, "glGetIntegerv") && find(copier.isEnabled, "glIsEnabled") &&
                        find(copier.enable, "glEnable") && find(copier.disable, "glDisable") &&
                        find(copier.bindFramebuffer, "glBindFramebuffer") &&
                        find(copier.blitFramebuffer, "glBlitFramebuffer");
    return hasAll ? copier : FrameCopier{};
  }
};

Painter::Quad corners(const Rect& target, const Transform& toDevice, const Rect& source, Color tint) {
  return {{{toDevice.apply(Vec2(target.x, target.maxY())), {source.x, source.y}, tint},
           {toDevice.apply(Vec2(target.maxX(), target.maxY())), {source.maxX(), source.y}, tint},
           {toDevice.apply(Vec2(target.maxX(), target.y)), {source.maxX(), source.maxY()}, tint},
           {toDevice.apply(Vec2(target.x, target.y)), {source.x, source.maxY()}, tint}}};
}

Rect boundsOf(const Painter::Quad& quad) {
  return boundsOf(quad | std::views::transform(&Painter::Vertex::device));
}

Rect united(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// Whether two areas share a pixel. Areas that only touch cover different pixels.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.maxX() <= outer.maxX() &&
         inner.maxY() <= outer.maxY();
}

// Whole pixels, rounded to the nearest edge, as the renderer clips.
Rect nearestPixels(const Rect& r) {
  const float x = std::round(r.x), y = std::round(r.y);
  return {x, y, std::round(r.maxX()) - x, std::round(r.maxY()) - y};
}

// Whole pixels that hold every pixel the area touches, and one more all round for filtering.
Rect coveringPixels(const Rect& r) {
  const float x = std::floor(r.x) - 1, y = std::floor(r.y) - 1;
  return {x, y, std::ceil(r.maxX()) + 1 - x, std::ceil(r.maxY()) + 1 - y};
}

SDL_Rect toSdl(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
          static_cast<int>(r.height)};
}

// Tells quads apart: the same numbers give the same pixels.
class Fingerprint {
 public:
  void add(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x9E3779B97F4A7C15u;
    value_ ^= value_ >> 32;
  }
  void add(float number) { add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
  void add(const Rect& r) {
    for (const float number : {r.x, r.y, r.width, r.height}) add(number);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325u;
};

// Areas that a frame paints again: past these, painting the whole screen costs less than keeping count.
constexpr int kMostChangedQuads = 96;
constexpr int kMostAreas = 8;
// Where a frame goes through the picture of the screen, a frame that changes more of it is painted straight
// to the screen, whole.
constexpr float kMostShareOfScreen = 0.4f;
// Frames in a row that change little, before the picture of the screen is painted whole again for them.
constexpr int kSmallFramesToRenewThePicture = 2;

float areaOf(const Rect& r) {
  return r.width * r.height;
}

// Overlapping areas become one, so that no pixel is painted twice.
std::vector<Rect> merged(std::vector<Rect> areas) {
  for (bool hasMerged = true; hasMerged;) {
    hasMerged = false;
    for (size_t i = 0; i < areas.size() && !hasMerged; ++i) {
      for (size_t j = i + 1; j < areas.size() && !hasMerged; ++j) {
        if (!overlap(areas[i], areas[j])) continue;
        areas[i] = united(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        hasMerged = true;
      }
    }
  }
  return areas;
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

// A parallelogram that shows the whole texture, upright or mirrored, in one tint.
bool showsAllOfItsTexture(const Painter::Quad& quad) {
  constexpr float kTolerance = 0.01f;
  const auto isEdge = [](float share) { return share == 0 || share == 1; };
  const Vec2 first = quad[0].source, last = quad[2].source;
  return isEdge(first.x) && isEdge(first.y) && std::abs(last.x - first.x) == 1 &&
         std::abs(last.y - first.y) == 1 && quad[1].source == Vec2(last.x, first.y) &&
         quad[3].source == Vec2(first.x, last.y) &&
         distance(quad[0].device + quad[2].device, quad[1].device + quad[3].device) <= kTolerance &&
         std::ranges::all_of(quad, [&](const Painter::Vertex& v) { return v.tint == quad[0].tint; });
}

// Where a parallelogram that shows the whole texture puts each point of it, in shares of the texture.
Transform shareToDevice(const Painter::Quad& quad) {
  const Vec2 origin = quad[0].device, start = quad[0].source;
  const Vec2 across = (quad[1].device - origin) / (quad[1].source.x - start.x);
  const Vec2 down = (quad[3].device - origin) / (quad[3].source.y - start.y);
  const Vec2 shift = origin - across * start.x - down * start.y;
  return {across.x, across.y, down.x, down.y, shift.x, shift.y};
}

// The device pixels that a quad can change.
Rect paintedBounds(const Silhouette* silhouette, const Painter::Quad& quad) {
  if (!silhouette || !showsAllOfItsTexture(quad)) return boundsOf(quad);
  const Transform toDevice = shareToDevice(quad);
  return boundsOf(*silhouette | std::views::transform([&](Vec2 share) { return toDevice.apply(share); }));
}

// What goes to the renderer in one call: corners, and three indices of them a triangle.
struct Triangles {
  explicit Triangles(std::optional<float> mirrorHeight) : mirrorHeight(mirrorHeight) {}

  void addQuad(const Painter::Quad& quad) {
    constexpr std::array kCorners = {0, 1, 2, 0, 2, 3};
    for (const int corner : kCorners) indices.push_back(static_cast<int>(vertices.size()) + corner);
    for (const Painter::Vertex& v : quad) add(v.device, v.source, v.tint);
  }
  // Only the part of the quad's texture that shows anything, as a fan of triangles.
  void addSilhouette(const Painter::Quad& quad, const Silhouette& silhouette) {
    const Transform toDevice = shareToDevice(quad);
    const int first = static_cast<int>(vertices.size());
    for (int corner = 1; corner + 1 < std::ssize(silhouette); ++corner) {
      for (const int index : {first, first + corner, first + corner + 1}) indices.push_back(index);
    }
    for (const Vec2 corner : silhouette) add(toDevice.apply(corner), corner, quad[0].tint);
  }

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

 private:
  void add(Vec2 device, Vec2 source, Color tint) {
    const float y = mirrorHeight ? *mirrorHeight - device.y : device.y;
    vertices.push_back({{device.x, y}, {tint.r, tint.g, tint.b, tint.a}, {source.x, source.y}});
  }

  std::optional<float> mirrorHeight;
};

}  // namespace

Transform Painter::projection(Size area, const Rect& device) {
  return {device.width / area.width, 0, 0, -device.height / area.height, device.x, device.maxY()};
}

void Painter::beginFrame() {
  flush();
  isRecording_ = true;
  frameClip_.reset();
  stretches_.clear();
  footprints_.clear();
}

void Painter::setScreenKeepsItsPicture(bool keeps) {
  screenKeepsItsPicture_ = keeps;
  isWholeFrameDue_ = true;
}

bool Painter::endFrame() {
  flush();
  isRecording_ = false;
  const Rect screen = screenArea();
  if (screen != lastScreen_) {
    lastScreen_ = screen;
    isWholeFrameDue_ = true;
  }
  paintedAreas_ = isWholeFrameDue_ ? std::vector{screen} : changedAreas();
  isWholeFrameDue_ = false;
  lastFootprints_ = std::exchange(footprints_, {});
  if (screenKeepsItsPicture_) {
    paintAreas(paintedAreas_);
  } else if (!paintedAreas_.empty()) {
    paintThroughThePicture(paintedAreas_);
  }
  stretches_.clear();
  return !paintedAreas_.empty();
}

// A frame that changes nearly everything goes straight to the screen, which saves copying it there. The
// picture of the screen then no longer holds it, until frames that change less come in a row: then it is
// painted whole again, once, which costs more than one frame straight to the screen.
void Painter::paintThroughThePicture(const std::vector<Rect>& areas) {
  const Rect screen = screenArea();
  if (!lastFrame_ || lastFrame_->size() != screen.size()) {
    // In the screen's own order of colours, so that copying it to the screen needs no conversion.
    lastFrame_ = makeCanvas(screen.size(), SDL_PIXELFORMAT_ARGB8888);
    isPictureStale_ = true;
  }
  const bool isWhole = areas.front() == screen;
  if (isWhole) smallFramesWhileStale_ = 0;
  if (isWhole || (isPictureStale_ && ++smallFramesWhileStale_ < kSmallFramesToRenewThePicture)) {
    paintAreas({screen});
    isPictureStale_ = true;
    return;
  }
  withCanvas(*lastFrame_, [&] {
    mirrorHeight_ = screen.height;
    paintAreas(std::exchange(isPictureStale_, false) ? std::vector{screen} : areas);
    mirrorHeight_.reset();
  });
  smallFramesWhileStale_ = 0;
  showFrame();
}

void Painter::forgetLastFrame() {
  isWholeFrameDue_ = true;
}

// A frame that went straight to the screen is read there, before it is presented.
Image Painter::readFrame() {
  if (screenKeepsItsPicture_ || isPictureStale_) return readPixels();
  if (!lastFrame_) return {};
  Image image;
  withCanvas(*lastFrame_, [&] { image = readPixels(); });
  for (int row = 0; row < image.height / 2; ++row) {
    std::swap_ranges(&image.at(0, row), &image.at(0, row) + image.width,
                     &image.at(0, image.height - 1 - row));
  }
  return image;
}

// A quad that is in only one of the two frames changes the pixels under it. Quads that are in both change
// nothing, as long as they are drawn in the same order.
std::vector<Rect> Painter::changedAreas() const {
  const auto lookOf = [](const Footprint& footprint) { return footprint.look; };
  std::vector<Rect> areas;
  const auto keptOf = [&](const std::vector<Footprint>& frame, const std::vector<Footprint>& other) {
    std::unordered_map<std::uint64_t, int> inOther;
    for (const std::uint64_t look : other | std::views::transform(lookOf)) ++inOther[look];
    std::vector<std::uint64_t> kept;
    for (const auto& [look, area] : frame) {
      if (int& count = inOther[look]; count > 0) {
        --count;
        kept.push_back(look);
      } else {
        areas.push_back(area);
      }
    }
    return kept;
  };
  const bool isSameOrder = keptOf(footprints_, lastFootprints_) == keptOf(lastFootprints_, footprints_);
  const Rect screen = screenArea();
  if (!isSameOrder || std::ssize(areas) > kMostChangedQuads) return {screen};
  for (Rect& area : areas) area = intersection(coveringPixels(area), screen).value_or(Rect());
  std::erase_if(areas, [](const Rect& area) { return areaOf(area) == 0; });
  areas = merged(std::move(areas));
  float total = 0;
  for (const Rect& area : areas) total += areaOf(area);
  const float mostShare = screenKeepsItsPicture_ ? 1 : kMostShareOfScreen;
  if (std::ssize(areas) > kMostAreas || total > mostShare * areaOf(screen)) return {screen};
  return areas;
}

// Each area begins black, unless the first quad is a picture that hides all of it. The renderer turns a
// canvas upside down against the screen, which moves the edges of some quads by a row; so the picture of
// the screen is painted upside down (`mirrorHeight_`), with the screen's own rows, and turned back when it
// is shown.
void Painter::paintAreas(const std::vector<Rect>& areas) {
  for (const Rect& area : areas) {
    setClip(area);
    if (!isHidden(area)) {
      // Clearing the whole surface costs far less than filling it.
      const SDL_Rect whole = toSdl(mirrored(area));
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, kBlack.r, kBlack.g, kBlack.b, kBlack.a);
      if (area == screenArea()) {
        SDL_RenderClear(renderer_);
      } else {
        SDL_RenderFillRect(renderer_, &whole);
      }
    }
    paintStretches(area);
  }
  setClip(std::nullopt);
}

bool Painter::isHidden(const Rect& area) const {
  if (stretches_.empty()) return false;
  const Stretch& first = stretches_.front();
  if (first.batches.empty() || (first.clip && !holds(*first.clip, area))) return false;
  const Batch& batch = first.batches.front();
  // Drawn at its own size on whole pixels, so upright and filling its bounds.
  return batch.isOpaque && batch.isWhole && holds(batch.bounds.front(), area);
}

Rect Painter::mirrored(const Rect& device) const {
  return mirrorHeight_ ? Rect(device.x, *mirrorHeight_ - device.maxY(), device.width, device.height) : device;
}

void Painter::paintStretches(const Rect& within) {
  for (const Stretch& stretch : stretches_) {
    const std::optional<Rect> clip = stretch.clip ? intersection(*stretch.clip, within) : within;
    if (!clip) continue;
    setClip(clip);
    for (const Batch& batch : stretch.batches) {
      if (overlap(batch.all, *clip)) submit(batch);
    }
  }
}

void Painter::showFrame() {
  if (copyFrameToScreen()) return;
  SDL_Texture* picture = lastFrame_->uploaded_.get();
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  SDL_RenderCopyEx(renderer_, picture, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

// Copying the picture in one block costs less than drawing it as a quad: without a graphics card, a level
// select whose one icon pulses took a quarter less of the processor. The renderer keeps the state of the
// graphics library to itself, so what this changes, it puts back.
bool Painter::copyFrameToScreen() {
  static const FrameCopier copier = FrameCopier::load(renderer_);
  if (!copier.blitFramebuffer) return false;
  const Size size = lastFrame_->size();
  withCanvas(*lastFrame_, [&] {
    SDL_RenderFlush(renderer_);
    GLint canvas = 0;
    copier.getIntegerv(GL_FRAMEBUFFER_BINDING, &canvas);
    const bool wasScissored = copier.isEnabled(GL_SCISSOR_TEST);
    copier.disable(GL_SCISSOR_TEST);
    copier.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const auto width = static_cast<GLint>(size.width), height = static_cast<GLint>(size.height);
    copier.blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    copier.bindFramebuffer(GL_DRAW_FRAMEBUFFER, canvas);
    if (wasScissored) copier.enable(GL_SCISSOR_TEST);
  });
  return true;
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
  assert(!isRecording_ && "a frame of the screen begins black");
  flush();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

Rect Painter::visibleArea() const {
  if (isRecording_) return frameClip_.value_or(screenArea());
  SDL_Rect area;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &area);
  } else {
    SDL_RenderGetViewport(renderer_, &area);
  }
  return {area.x, area.y, area.w, area.h};
}

Rect Painter::screenArea() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {0, 0, width, height};
}

void Painter::withClip(const Rect& device, const std::function<void()>& paint) {
  const bool wasClipped =
      isRecording_ ? frameClip_.has_value() : SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  const Rect outer = nearestPixels(visibleArea());
  const std::optional<Rect> inner = intersection(outer, nearestPixels(device));
  if (!inner) return;
  flush();
  setClip(inner);
  paint();
  flush();
  setClip(wasClipped ? std::optional(outer) : std::nullopt);
}

// In a frame the clip is written down with the quads, and set when they are painted.
void Painter::setClip(const std::optional<Rect>& device) {
  if (isRecording_) {
    frameClip_ = device;
    return;
  }
  const SDL_Rect clip = device ? toSdl(mirrored(*device)) : SDL_Rect();
  SDL_RenderSetClipRect(renderer_, device ? &clip : nullptr);
}

TexturePtr Painter::makeCanvas(Size size) {
  return makeCanvas(size, SDL_PIXELFORMAT_RGBA32);
}

TexturePtr Painter::makeCanvas(Size size, std::uint32_t format) {
  auto canvas = std::make_shared<Texture>("", Image());
  canvas->size_ = {std::trunc(size.width), std::trunc(size.height)};
  canvas->isOpaque_ = false;
  canvas->uploaded_ =
      createTexture(renderer_, size, SDL_TEXTUREACCESS_TARGET, static_cast<SDL_PixelFormatEnum>(format));
  withCanvas(*canvas, [this] { clear({0, 0, 0, 0}); });
  return canvas;
}

void Painter::withCanvas(Texture& canvas, const std::function<void()>& paint) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  flush();
  if (!canvas.uploaded_ || SDL_SetRenderTarget(renderer_, canvas.uploaded_.get()) != 0) return;
  const bool wasRecording = std::exchange(isRecording_, false);
  ++canvas.revision_;
  paint();
  flush();
  isRecording_ = wasRecording;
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
  const Rect bounds = paintedBounds(texture ? texture->silhouette() : nullptr, quad);
  if (isRecording_) noteFootprint(texture.get(), isOpaque, isWhole, quad, bounds);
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

void Painter::noteFootprint(const Texture* texture, bool isOpaque, bool isWhole, const Quad& quad,
                            const Rect& bounds) {
  const std::optional<Rect> area = intersection(bounds, visibleArea());
  if (!area) return;
  Fingerprint look;
  look.add(texture ? texture->serial_ : 0);
  look.add(texture ? texture->revision_ : 0);
  look.add(std::uint64_t{isOpaque} << 1 | std::uint64_t{isWhole});
  look.add(visibleArea());
  for (const Vertex& v : quad) {
    for (const float number : {v.device.x, v.device.y, v.source.x, v.source.y}) look.add(number);
    look.add(std::uint64_t{std::bit_cast<std::uint32_t>(v.tint)});
  }
  footprints_.push_back({look.value(), *area});
}

// In a frame the batches wait until the frame is over; the clip they share goes with them.
void Painter::flush() {
  if (isRecording_) {
    if (!batches_.empty()) stretches_.push_back({frameClip_, std::exchange(batches_, {})});
    return;
  }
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
  Triangles triangles(mirrorHeight_);
  const Silhouette* silhouette = batch.texture ? batch.texture->silhouette() : nullptr;
  for (const Quad& quad : batch.quads) {
    if (silhouette && showsAllOfItsTexture(quad)) {
      triangles.addSilhouette(quad, *silhouette);
    } else {
      triangles.addQuad(quad);
    }
  }
  SDL_RenderGeometry(renderer_, texture, triangles.vertices.data(),
                     static_cast<int>(triangles.vertices.size()), triangles.indices.data(),
                     static_cast<int>(triangles.indices.size()));
}

}  // namespace sprout
