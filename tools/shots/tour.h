// A tour walks through some screens and takes their pictures. Each file beside this one defines its own:
//
//   const Tour kMenu("menu", [](Driver& app, Album& album) { app.launch(); album.save("start"); });
#pragma once

#include <functional>
#include <map>
#include <string>

#include "frame/actor.h"
#include "support/driver.h"

namespace sprout {

struct Album {
  Driver& app;
  Path prefix;

  // Saves the screen as <tour>-<name>.png.
  void save(const std::string& name) const {
    app.screenshot().savePng(prefix.string() + '-' + name + ".png");
  }
};

// A whole level of a game of `world` design pixels, without the heads-up display, in `parts` pictures
// from the bottom up: <tour>-<name>.png, or <tour>-<name>-<part>.png.
inline void saveOverview(const Album& album, const std::string& name, Size world, int parts = 1) {
  Node& level = *album.app.all<Actor>().at(0)->parent();
  for (const auto& layer : level.parent()->children()) layer->setVisible(layer.get() == &level);
  const float scale = std::min(kCanvas.width / world.width, parts * kCanvas.height / world.height);
  level.setScale(scale);
  for (int part = 0; part < parts; ++part) {
    level.setPosition({0, -part * kCanvas.height});
    album.save(parts == 1 ? name : name + '-' + std::to_string(part + 1));
  }
}

struct Tour {
  using Walk = std::function<void(Driver&, Album&)>;

  Tour(const std::string& name, Walk walk) { all().emplace(name, std::move(walk)); }

  static std::map<std::string, Walk>& all() {
    static std::map<std::string, Walk> tours;
    return tours;
  }
};

}  // namespace sprout
