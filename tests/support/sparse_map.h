// Fixture maps that are empty but for a few tiles, for the games whose maps have a fixed, large size.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace sprout {

struct SparseMap {
  struct Tile {
    std::string layer;
    int column;
    int rowFromBottom;
    int gid = 1;
  };

  int columns;
  int rows;
  int tileSide;
  std::vector<std::string> layers;

  std::string tmx(const std::vector<Tile>& tiles) const {
    std::string xml = fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">)",
        columns, rows, tileSide);
    for (const std::string& layer : layers) {
      std::vector<int> gids(columns * rows);
      for (const Tile& tile : tiles) {
        if (tile.layer == layer) gids.at((rows - 1 - tile.rowFromBottom) * columns + tile.column) = tile.gid;
      }
      xml += fmt::format(R"(<layer name="{}"><data encoding="csv">{}</data></layer>)", layer,
                         fmt::join(gids, ","));
    }
    return xml + "</map>";
  }
};

}  // namespace sprout
