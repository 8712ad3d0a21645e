// Draws textures. The only class that talks to the graphics renderer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/texture.h"

struct SDL_Renderer;

namespace sprout {

// "Device" coordinates are pixels of the surface being drawn on, from its top left.
//
// What a frame draws on the screen is first written down, quad by quad, and compared with the frame before.
// Only where the two differ is it painted: on the screen itself where the screen keeps its picture from
// frame to frame, else into a picture of the whole screen that does; a frame that differs nowhere is not
// painted at all. Without a graphics card, painting is nearly all of a frame's cost. The areas are a few
// rectangles: there, holding the exact shapes that changed in a stencil, or painting them as many small
// rectangles, costs more than the pixels it leaves alone. Painting into a canvas happens at once, in or out
// of a frame.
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

  // Where the screen keeps what is painted on it until it is painted again, and can show a part of
  // itself, a frame needs no picture of the screen besides.
  void setScreenKeepsItsPicture(bool keeps);

  // Starts writing down a frame of the screen, which begins black.
  void beginFrame();
  // Paints the frame where it differs from the last one, and says whether the screen must show it.
  bool endFrame();
  // Where the last frame painted the screen, when it keeps its picture.
  const std::vector<Rect>& paintedAreas() const { return paintedAreas_; }
  // The next frame is painted whole and shown, as after the window was uncovered.
  void forgetLastFrame();
  // The last frame that endFrame painted.
  Image readFrame();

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
  // The batches of a frame that share a clip, none for the whole screen.
  struct Stretch {
    std::optional<Rect> clip;
    std::vector<Batch> batches;
  };
  // What one quad of a frame looks like, and the pixels it may change.
  struct Footprint {
    std::uint64_t look;
    Rect area;
  };

  TexturePtr makeCanvas(Size size, std::uint32_t format);
  SDL_Texture* upload(Texture& texture);
  void queue(TexturePtr texture, bool isOpaque, bool isWhole, const Quad& quad);
  void submit(const Batch& batch);
  void setClip(const std::optional<Rect>& device);
  Rect screenArea() const;

  void noteFootprint(const Texture* texture, bool isOpaque, bool isWhole, const Quad& quad,
                     const Rect& bounds);
  std::vector<Rect> changedAreas() const;
  void paintThroughThePicture(const std::vector<Rect>& areas);
  void paintAreas(const std::vector<Rect>& areas);
  bool isHidden(const Rect& area) const;
  void paintStretches(const Rect& within);
  void showFrame();
  bool copyFrameToScreen();
  Rect mirrored(const Rect& device) const;

  SDL_Renderer* renderer_;
  std::vector<Batch> batches_;

  bool isRecording_ = false;  // a frame of the screen, as opposed to painting at once
  std::optional<Rect> frameClip_;
  std::vector<Stretch> stretches_;
  std::vector<Footprint> footprints_;
  std::vector<Footprint> lastFootprints_;
  std::vector<Rect> paintedAreas_;
  Rect lastScreen_;
  bool screenKeepsItsPicture_ = false;
  TexturePtr lastFrame_;         // the picture of the screen, where the screen does not keep it
  bool isPictureStale_ = false;  // since a frame went straight to the screen
  int smallFramesWhileStale_ = 0;
  bool isWholeFrameDue_ = true;
  std::optional<float> mirrorHeight_;  // while the picture of the screen is painted
};

// The painter of the running engine's display.
Painter& painter();

}  // namespace sprout
