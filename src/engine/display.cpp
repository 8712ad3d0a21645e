#include "engine/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/problems.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace sprout {
namespace {

constexpr int kDrawingThreads = 2;

[[noreturn]] void fail() {
  throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

// Where there is no display, SDL falls back to a window that nobody sees. Only a test asks for one.
bool hasDisplay() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (asked && *asked) || SDL_GetCurrentVideoDriver() != std::string_view("offscreen");
}

Size fitToMonitor(Size size) {
  constexpr int kTitleBarHeight = 40;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // Without a monitor there is nothing to fit, whatever size the driver makes up.
  if (SDL_GetCurrentVideoDriver() == std::string("offscreen")) return size;
  const float factor = std::min({1.0f, usable.w / size.width, (usable.h - kTitleBarHeight) / size.height});
  return {size.width * factor, size.height * factor};
}

Handle<SDL_Window> openWindow(const std::string& title, Size size) {
  for (const int bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(static_cast<SDL_GLattr>(bits), 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          graphics | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) return {window, SDL_DestroyWindow};
  }
  fail();
}

// SDL falls back to its other renderers, the software one last, when OpenGL is not to be had.
Handle<SDL_Renderer> openRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) fail();
  return {renderer, SDL_DestroyRenderer};
}

#if defined(__SANITIZE_ADDRESS__)
// The graphics drivers keep memory that they never free. Once SDL unloads them, LeakSanitizer can no
// longer see who holds it and calls it a leak; kept loaded until the process ends, it stays reachable.
void keepDriversLoaded() {
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        if (*library->dlpi_name) static_cast<std::vector<std::string>*>(names)->push_back(library->dlpi_name);
        return 0;
      },
      &loaded);
  for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepDriversLoaded() {}
#endif

}  // namespace

Display::Libraries::Libraries() {
  // Without a graphics card, OpenGL draws on a thread for every core. For a window of this size, waking
  // them all costs more than it saves: two took a third less of the processor on an animated screen.
  setenv("LP_NUM_THREADS", std::to_string(kDrawingThreads).c_str(), false);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Where there is no display, the libraries that SDL tries print their own lines.
  if (quietly([] { return SDL_Init(SDL_INIT_VIDEO); }) != 0 || TTF_Init() != 0) fail();
  if (!hasDisplay()) {
    TTF_Quit();
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Display::Libraries::~Libraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

Display::Display() = default;

void Display::open(const std::string& title, Size size) {
  window_ = openWindow(title, fitToMonitor(size));
  renderer_ = openRenderer(window_.get());
  painter_ = Painter(renderer_.get());
  copier_ = ScreenCopier::find(window_.get(), renderer_.get());
  painter_.setScreenKeepsItsPicture(copier_.has_value());
  keepDriversLoaded();
}

Rect Display::letterbox(Size content) const {
  const Size device = pixelSize();
  const float factor = std::min(device.width / content.width, device.height / content.height);
  const float width = std::max(1.0f, std::round(content.width * factor));
  const float height = std::max(1.0f, std::round(content.height * factor));
  return {std::floor((device.width - width) / 2), std::floor((device.height - height) / 2), width, height};
}

Size Display::pixelSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  return {width, height};
}

Size Display::pointSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

// The graphics library gives the window a back buffer of its new size only when the buffers are swapped,
// at the size that the window has when the next frame begins to paint. So the frame after the last of
// several quick changes of size swaps them too, even where it ends at the size before, and the back buffer
// has the window's size in the end. The swap shows what the screen shows already, since every frame copied
// to it is in the back buffer too; the new back buffer holds nothing yet, so the frame is painted whole.
void Display::beginFrame() {
  const Size size = pixelSize();
  if (copier_ && size != shownSize_) {
    SDL_RenderPresent(renderer_.get());
    painter_.forgetLastFrame();
  }
  shownSize_ = size;
}

void Display::present() {
  painter_.flush();
  if (copier_) {
    if (!copier_->show(painter_.paintedAreas(), shownSize_)) noteNewSize();
  } else {
    SDL_RenderPresent(renderer_.get());
  }
  ++presentCount_;
}

}  // namespace sprout

#if defined(__SANITIZE_ADDRESS__)
// The message bus library, which SDL uses for input methods, frees its last buffers only when the whole
// process asks it to shut down.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
// LeakSanitizer's record of the thread-local blocks of libraries loaded at run time, such as the graphics
// drivers', is at times wrong here; its check at exit then crashes after the test has passed. Those blocks
// are the libraries' own, so the check leaves them out.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
