// Preloaded by sprout-bench into the programs whose start it times: says "presented" on standard output once
// a frame is finished on the screen. With SPROUT_PROBE_AFTER naming a file, only a frame presented after that
// file appeared counts, such as the first frame of a screen that writes the file while it is built.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool hasTold = false;
  present(renderer);
  if (hasTold) return;
  const char* after = std::getenv("SPROUT_PROBE_AFTER");
  if (after && access(after, F_OK) != 0) return;
  // Presenting only queues the drawing.
  using Finish = void (*)();
  if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
  hasTold = true;
  constexpr std::string_view kLine = "presented\n";
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, kLine.data(), kLine.size());
}
