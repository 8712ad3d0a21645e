/*
 * Writes the map as TMX text, with one CSV grid per layer and one object group per object.
 */
#include "support/placed_map.h"

#include <fmt/format.h>

namespace sprout {

std::string PlacedMap::tmx() const {
  std::string xml = fmt::format(
      R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">)", columns,
      rows, tileSize);
  for (const std::string& layer : layers) {
    std::vector<int> gids(columns * rows);
    for (const Tile& tile : tiles) {
      if (tile.layer == layer) gids.at((rows - 1 - tile.row) * columns + tile.column) = tile.gid;
    }
    xml += fmt::format(R"(<layer name="{}"><data encoding="csv">{}</data></layer>)", layer,
                       fmt::join(gids, ","));
  }
  for (const Object& object : objects) {
    xml += fmt::format(R"(<objectgroup name="{}"><object name="{}" type="{}" x="{}" y="{}"/></objectgroup>)",
                       object.group, object.name, object.type, object.x, rows * tileSize - object.y);
  }
  return xml + "</map>";
}

}  // namespace sprout
