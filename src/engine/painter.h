// Draws textures. The only class that talks to the graphics renderer.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/texture.h"

struct SDL_Renderer;

namespace sprout {

// "Device" coordinates are pixels of the surface being drawn on, from its top left.
class Painter {
 public:
  struct Vertex {
    Vec2 device;
    Vec2 source;  // 0 to 1 across the texture, from its top left
    Color tint = kWhite;
  };
  // Top left, top right, bottom right, bottom left.
  using Quad = std::array<Vertex, 4>;

  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The transform that shows a y-up area of the given size in a rectangle of the device.
  static Transform projection(Size area, const Rect& device);

  // Draws `source` (pixels from the texture's top left; a negative extent mirrors) over `target`.
  void draw(Texture& texture, const Rect& source, const Rect& target, const Transform& toDevice, Color tint);
  // A quad that shows the texture at its own size on whole pixels (`isWhole`) needs no filtering.
  void drawQuad(Texture& texture, const Quad& quad, bool isWhole = false);
  void fill(const Rect& target, const Transform& toDevice, Color color);
  void clear(Color color);

  // The part of the device that can be drawn on now.
  Rect visibleArea() const;
  void withClip(const Rect& device, const std::function<void()>& paint);

  // A transparent texture to paint into.
  TexturePtr makeCanvas(Size size);
  void withCanvas(Texture& canvas, const std::function<void()>& paint);

  Image readPixels();
  // Hands the waiting quads to the renderer; presenting and reading pixels need it first.
  void flush();

 private:
  // Quads of one texture wait together, to go to the renderer in one call, which saves much of a frame
  // without a graphics card. A quad may overtake a batch that none of its quads overlaps.
  struct Batch {
    TexturePtr texture;  // none for a fill
    bool isOpaque = false;
    bool isWhole = false;
    std::vector<Quad> quads;
    std::vector<Rect> bounds;  // of each quad, in device pixels
    Rect all;
  };

  SDL_Texture* upload(Texture& texture);
  void queue(TexturePtr texture, bool isOpaque, bool isWhole, const Quad& quad);
  void submit(const Batch& batch);

  SDL_Renderer* renderer_;
  std::vector<Batch> batches_;
};

}  // namespace sprout
