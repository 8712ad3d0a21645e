// A fixture map written as a list of what is on it, for `Driver::overrideAsset`.
#pragma once

#include <string>
#include <vector>

namespace sprout {

struct PlacedMap {
  // Cells are counted from the bottom left, as the world is.
  struct Tile {
    std::string layer;
    int gid, column, row;
  };
  // In pixels from the bottom left.
  struct Object {
    std::string group;
    int name, type;
    float x = 0, y = 0;
  };

  int columns, rows, tileSize;
  std::vector<std::string> layers;
  std::vector<Tile> tiles{};
  std::vector<Object> objects{};

  std::string tmx() const;
};

}  // namespace sprout
