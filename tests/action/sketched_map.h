// Small fixture maps, drawn in text and given to the app as TMX.
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace sprout {

struct SketchedMap {
  struct Tile {
    std::string layer;
    int gid;
  };

  int tileSize;
  std::map<char, Tile> legend;  // any other character is an empty cell

  // `rows` run from the top, and short ones are filled up. `objects` is the XML inside the group "objs".
  std::string tmx(const std::vector<std::string>& rows, const std::string& objects = "") const {
    size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    std::map<std::string, std::string> layers;
    for (const auto& [character, tile] : legend) layers[tile.layer] = csv(tile.layer, rows, width);

    std::string xml = fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">)", width,
        rows.size(), tileSize);
    for (const auto& [name, gids] : layers) {
      xml += fmt::format(R"(<layer name="{}"><data encoding="csv">{}</data></layer>)", name, gids);
    }
    return xml + R"(<objectgroup name="objs">)" + objects + "</objectgroup></map>";
  }

  std::string csv(const std::string& layer, const std::vector<std::string>& rows, size_t width) const {
    std::vector<int> gids;
    for (std::string row : rows) {
      row.resize(width);
      for (const char character : row) {
        const auto found = legend.find(character);
        gids.push_back(found != legend.end() && found->second.layer == layer ? found->second.gid : 0);
      }
    }
    return fmt::format("{}", fmt::join(gids, ","));
  }
};

}  // namespace sprout
