#include "engine/screen_copier.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <ranges>
#include <string_view>

namespace sprout {
namespace {

constexpr std::string_view kCopyExtension = "GLX_MESA_copy_sub_buffer";

bool hasWord(std::string_view words, std::string_view word) {
  return std::ranges::any_of(words | std::views::split(' '),
                             [&](auto each) { return std::string_view(each.begin(), each.end()) == word; });
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib ends the program on an error that it was not told to expect, as a refused copy is.
int refusals = 0;

int noteRefusal(::Display*, XErrorEvent*) {
  ++refusals;
  return 0;
}
#endif

}  // namespace

std::optional<ScreenCopier> ScreenCopier::find(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_RendererInfo info;
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  // Where SDL was asked to reach OpenGL through EGL, there is no GLX to ask.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl") ||
      !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11 ||
      SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    return std::nullopt;
  }
  using QueryExtensions = const char* (*)(::Display*, int);
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  ::Display* display = system.info.x11.display;
  const char* extensions = query ? query(display, DefaultScreen(display)) : nullptr;
  if (!extensions || !hasWord(extensions, kCopyExtension)) return std::nullopt;
  ScreenCopier copier;
  copier.renderer_ = renderer;
  copier.display_ = display;
  copier.window_ = system.info.x11.window;
  copier.copy_ = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copier.copy_) return std::nullopt;
  return copier;
#else
  (void)window;
  (void)renderer;
  return std::nullopt;
#endif
}

// After a swap, the graphics library makes the next back buffer at the size that the window has at that
// moment, and copies a part of it without a look at its edges, counting rows from its bottom. A window that
// grows and at once shrinks again may have its smaller size already when SDL reports the larger one and the
// frame is painted for it; asked for the rows above its top, the library hands the X server an image that
// starts before its memory, the server refuses it, and Xlib's handler of errors ends the program. So what is
// copied is cut to the window as the server has it now. Until SDL reports the smaller size, which brings a
// swap and a whole frame, the window shows a part of a frame for the larger one. A copy refused all the
// same is caught, not fatal.
bool ScreenCopier::show(const std::vector<Rect>& areas, Size paintedSize) const {
  SDL_RenderFlush(renderer_);
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* display = static_cast<::Display*>(display_);
  const Rect window({}, windowSize());
  const auto previousHandler = XSetErrorHandler(noteRefusal);
  const int refusedBefore = refusals;
  for (const Rect& area : areas) {
    const Rect rows(area.x, paintedSize.height - area.maxY(), area.width, area.height);
    if (const std::optional<Rect> shown = intersection(rows, window)) {
      copy_(display_, window_, static_cast<int>(shown->x), static_cast<int>(shown->y),
            static_cast<int>(shown->width), static_cast<int>(shown->height));
    }
  }
  XSync(display, False);  // so that the server's answer to every copy has come
  XSetErrorHandler(previousHandler);
  return refusals == refusedBefore;
#else
  (void)areas;
  (void)paintedSize;
  return false;
#endif
}

Size ScreenCopier::windowSize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  XGetGeometry(static_cast<::Display*>(display_), window_, &root, &x, &y, &width, &height, &border, &depth);
  return {width, height};
#else
  return {};
#endif
}

}  // namespace sprout
