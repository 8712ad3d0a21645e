// The program: reads the options, opens the window and runs the app in it.
#include <csignal>
#include <future>
#include <iostream>

#include "engine/problems.h"
#include "host/desktop_host.h"
#include "host/main_loop.h"
#include "host/warm_heap.h"
#include "shell/app_launcher.h"

namespace sprout {
namespace {

void run(const Options& options) {
  const Path pack = findPack(options);
  // Before anything is stored, which is not wanted where there is no display to play on, nor where no
  // text would show.
  Display display;
  requireFont(pack, AppLauncher::kSystemFont);
  const EngineConfig config = AppLauncher::engineConfig(locateFiles(options));
  DesktopHost host(options, config.files);
  Engine engine(display, host, config);
  AppLauncher application([opening = options.opening] {
    return opening ? routes::open(*opening->game, opening->level) : routes::menu();
  });
  // Opening the window takes some 45 ms. Meanwhile the app launches on a thread of its own: it reads its
  // texts, builds the loading screen and starts decoding its pictures, which takes about as long. The
  // loading screen is then shown at once, before the first frame delivers what was decoded.
  {
    const WarmHeap warm;
    auto launching = std::async(std::launch::async, [&] { application.onLaunch(); });
    display.open("小芽快乐学习乐园", config.windowSize);
    launching.get();
  }
  engine.drawFrame();
  MainLoop(engine, application).run();
}

}  // namespace
}  // namespace sprout

int main(int argc, char** argv) {
  // A write past the limit on a file's size then fails, as on a full disk, in place of ending the program
  // in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const auto options = sprout::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (options.wantsHelp) {
      std::cout << sprout::Options::help();
    } else {
      sprout::run(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    sprout::reportProblem(error.what());
    return EXIT_FAILURE;
  }
}
