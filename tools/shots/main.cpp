// sprout-shots DIR [TOUR...]: saves a picture of every kind of screen and of every game in play.
#include <algorithm>
#include <iostream>

#include "shots/tour.h"

int main(int argc, char** argv) {
  using namespace sprout;
  const std::vector<std::string> wanted(std::min(argv + 2, argv + argc), argv + argc);
  const auto isTour = [](const std::string& name) { return Tour::all().contains(name); };
  // A folder that looks like an option is most likely one.
  if (argc < 2 || argv[1][0] == '-' || !std::ranges::all_of(wanted, isTour)) {
    std::cerr << "Usage: sprout-shots DIR [TOUR...]\nTours:";
    for (const auto& [name, walk] : Tour::all()) std::cerr << ' ' << name;
    std::cerr << '\n';
    return argc == 2 && std::string_view(argv[1]) == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  const Path folder = argv[1];
  std::filesystem::create_directories(folder);

  int status = EXIT_SUCCESS;
  for (const auto& [name, walk] : Tour::all()) {
    if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
    Driver app;
    Album album{app, folder / name};
    walk(app, album);
    for (const std::string& problem : app.takeProblems()) {
      std::cerr << "sprout: " << name << ": " << problem << '\n';
      status = EXIT_FAILURE;
    }
  }
  return status;
}
