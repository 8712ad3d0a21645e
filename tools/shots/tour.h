// A tour walks through some screens and takes their pictures. Each file beside this one defines its own:
//
//   const Tour kMenu("menu", [](Driver& app, Album& album) { app.launch(); album.save("start"); });
#pragma once

#include <functional>
#include <map>
#include <string>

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

struct Tour {
  using Walk = std::function<void(Driver&, Album&)>;

  Tour(const std::string& name, Walk walk) { all().emplace(name, std::move(walk)); }

  static std::map<std::string, Walk>& all() {
    static std::map<std::string, Walk> tours;
    return tours;
  }
};

}  // namespace sprout
