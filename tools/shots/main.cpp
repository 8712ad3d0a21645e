// sprout-shots DIR [TOUR...]: saves a picture of every kind of screen and of every game in play.
#include <algorithm>
#include <iostream>

#include "shots/tour.h"

int main(int argc, char** argv) {
  using namespace sprout;
  if (argc < 2) {
    std::cerr << "Usage: sprout-shots DIR [TOUR...]\nTours:";
    for (const auto& [name, walk] : Tour::all()) std::cerr << ' ' << name;
    std::cerr << '\n';
    return EXIT_FAILURE;
  }
  const Path folder = argv[1];
  const std::vector<std::string> wanted(argv + 2, argv + argc);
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
