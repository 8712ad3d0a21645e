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

// The graphics library counts rows from the bottom.
void ScreenCopier::show(const std::vector<Rect>& areas, float screenHeight) const {
  SDL_RenderFlush(renderer_);
  for (const Rect& area : areas) {
    copy_(display_, window_, static_cast<int>(area.x), static_cast<int>(screenHeight - area.maxY()),
          static_cast<int>(area.width), static_cast<int>(area.height));
  }
}

}  // namespace sprout
