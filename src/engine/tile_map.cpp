/*
 * Reads an orthogonal tile map from XML, gives access to its cells, layers and objects, and draws
 * the layers from one tile sheet. The reader takes the grid first, because layers check their
 * number of tiles against it and objects need the content height to turn y over. Rows count from
 * the top, as in the file, while positions in the content count from the bottom. A tile number of
 * 0 is an empty cell; the others count from the tile set's first number.
 */
#include "engine/tile_map.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {

TileLayer::TileLayer(std::string name, int columns, std::vector<int> gids, bool isVisible)
    : name_(std::move(name)), columns_(columns), gids_(std::move(gids)), isVisible_(isVisible) {}

bool TileLayer::holds(int column, int row) const {
  // The number of rows follows from the tiles and the columns. The column tests come first, so a
  // layer of no columns never gets as far as the division.
  return column >= 0 && column < columns_ && row >= 0 && row < std::ssize(gids_) / columns_;
}

int TileLayer::gid(int column, int row) const {
  // Cells outside the layer read as empty, so callers may ask about neighbours past the edge.
  return holds(column, row) ? gids_[row * columns_ + column] : 0;
}

void TileLayer::removeTile(int column, int row) {
  if (holds(column, row)) gids_[row * columns_ + column] = 0;
}

std::string MapObject::text(const std::string& property) const {
  const auto found = properties.find(property);
  return found == properties.end() ? "" : found->second;
}

int MapObject::number(const std::string& property) const {
  // A missing property and one that is not a whole number both give 0.
  return parseInt(text(property)).value_or(0);
}

// Fills the map in place as it reads, so a failed read leaves it half filled and the caller has to
// discard it.
class TileMap::Reader {
 public:
  explicit Reader(TileMap& map) : map_(map) {}

  bool read(const Path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) return false;
    const pugi::xml_node root = document.child("map");
    if (!readGrid(root)) return false;
    for (const pugi::xml_node layer : root.children("layer")) {
      if (!readLayer(layer)) return false;
    }
    for (const pugi::xml_node group : root.children("objectgroup")) {
      for (const pugi::xml_node object : group.children("object")) {
        // Groups of the same name are gathered into one list.
        map_.objectGroups_[group.attribute("name").value()].push_back(readObject(object));
      }
    }
    readTileSet(root.child("tileset"));
    return true;
  }

 private:
  // Keeps the arithmetic on a damaged file in range. It is also the largest side of a tile: the pack's
  // tiles are 15 to 80 pixels, and one of 4096 is five windows high.
  static constexpr int kLimit = 4096;

  // A missing attribute reads as 0, which the checks on the grid then refuse.
  static int number(pugi::xml_node node, const char* name) { return node.attribute(name).as_int(); }
  static bool isTileSide(int pixels) { return pixels > 0 && pixels <= kLimit; }

  bool readGrid(pugi::xml_node root) {
    const int tileWidth = number(root, "tilewidth"), tileHeight = number(root, "tileheight");
    if (!isTileSide(tileWidth) || !isTileSide(tileHeight)) return false;
    map_.columns_ = number(root, "width");
    map_.rows_ = number(root, "height");
    map_.tileSize_ = {tileWidth, tileHeight};
    map_.setContentSize({map_.columns_ * map_.tileSize_.width, map_.rows_ * map_.tileSize_.height});
    return root.attribute("orientation").value() == std::string("orthogonal") && map_.columns_ > 0 &&
           map_.rows_ > 0;
  }

  bool readLayer(pugi::xml_node layer) {
    // The top four bits of a tile number are flags: 0x80000005 becomes tile 5, drawn unturned. The
    // number is parsed as unsigned because such a value does not fit an int.
    constexpr unsigned kWithoutFlipFlags = 0x0FFFFFFF;
    const std::string_view csv = layer.child("data").text().get();
    std::vector<int> gids;
    // Skips separators and line breaks alike, so "3,0," followed by a new line and "7" gives three
    // tiles. Anything else that is not a digit fails the layer.
    for (size_t at = 0; (at = csv.find_first_not_of(", \t\r\n", at)) != csv.npos;) {
      unsigned gid = 0;
      const auto [end, error] = std::from_chars(csv.data() + at, csv.data() + csv.size(), gid);
      if (error != std::errc()) return false;
      gids.push_back(static_cast<int>(gid & kWithoutFlipFlags));
      at = end - csv.data();
    }
    // Multiplied as long long, since a damaged file's sides could overflow an int. The match also
    // lets a layer derive its rows from its tiles.
    if (std::ssize(gids) != static_cast<long long>(map_.columns_) * map_.rows_) return false;
    map_.layers_.emplace_back(layer.attribute("name").value(), map_.columns_, std::move(gids),
                              layer.attribute("visible").as_bool(true));
    return true;
  }

  MapObject readObject(pugi::xml_node node) const {
    // The file measures down to a rectangle's top, but to a tile object's bottom.
    const float height = node.attribute("gid") ? 0 : node.attribute("height").as_float();
    // The position is the lower left corner: in a map 320 high, a rectangle at y 64 with height 32
    // lands at 320 - 64 - 32 = 224.
    MapObject object{
        {node.attribute("x").as_float(), map_.contentSize().height - node.attribute("y").as_float() - height},
        {{"name", node.attribute("name").value()}, {"type", node.attribute("type").value()}}};
    // A property called "name" or "type" replaces the attribute of that name.
    for (const pugi::xml_node property : node.child("properties").children("property")) {
      object.properties[property.attribute("name").value()] = property.attribute("value").value();
    }
    return object;
  }

  void readTileSet(pugi::xml_node set) {
    if (!set.child("image")) return;
    // At least one column, since finding a tile divides by it, and a first number of at least 1,
    // so that 0 stays the empty cell.
    const auto bounded = [&](const char* name, int least) {
      return std::clamp(number(set, name), least, kLimit);
    };
    map_.tileSet_ = {textures().get(set.child("image").attribute("source").value()),
                     bounded("firstgid", 1),
                     bounded("tilecount", 0),
                     bounded("columns", 1),
                     bounded("margin", 0),
                     bounded("spacing", 0)};
  }

  TileMap& map_;
};

std::unique_ptr<TileMap> TileMap::load(const std::string& file,
                                       const std::vector<std::string>& neededLayers) {
  auto map = std::make_unique<TileMap>();
  const auto hasLayer = [&](const std::string& name) { return map->layer(name) != nullptr; };
  // Layers are looked for only after a successful read; either failure gives one report and no
  // map.
  if (Reader(*map).read(files().asset(file)) && std::ranges::all_of(neededLayers, hasLayer)) return map;
  reportProblem(files().cannotLoadAsset("map", file));
  return nullptr;
}

Rect TileMap::cell(int column, int row) const {
  // Row 0 is the top one: with 10 rows of height 32 its cell starts at y 288.
  return {{column * tileSize_.width, (rows_ - 1 - row) * tileSize_.height}, tileSize_};
}

TileLayer* TileMap::layer(const std::string& name) {
  const auto found = std::ranges::find(layers_, name, &TileLayer::name);
  return found == layers_.end() ? nullptr : &*found;
}

std::vector<MapObject> TileMap::objects(const std::string& group) const {
  const auto found = objectGroups_.find(group);
  return found == objectGroups_.end() ? std::vector<MapObject>() : found->second;
}

Frame TileMap::frame(int gid) const {
  return {tileSet_.sheet ? tileSet_.sheet->name() : "", source(gid)};
}

Rect TileMap::source(int gid) const {
  // With first number 1, 8 columns, margin 1, spacing 2 and tiles of 32, tile 11 has index 10, so
  // column 2 and row 1, and starts at (69, 35). The number must not be below the first one.
  const int index = gid - tileSet_.firstGid;
  return {{tileSet_.margin + index % tileSet_.columns * (tileSize_.width + tileSet_.spacing),
           tileSet_.margin + index / tileSet_.columns * (tileSize_.height + tileSet_.spacing)},
          tileSize_};
}

void TileMap::draw(Painter& painter, const Transform& toDevice, Color tint) {
  // The visible area is taken back into the map's own units, so that only cells within its bounds
  // are visited.
  const Rect view = toDevice.inverse().apply(painter.visibleArea());
  const auto index = [](float cells, int count) {
    // Keeps the index on the map, also when the view reaches past its edge; this needs a count of
    // at least 1.
    return static_cast<int>(std::clamp(cells, 0.0f, count - 1.0f));
  };
  const int left = index(view.x / tileSize_.width, columns_);
  const int right = index(view.maxX() / tileSize_.width, columns_);
  // Turns y over, so the view's upper edge gives the first row: with 10 rows of 32 and a view from
  // 0 to 160, rows 5 to 9 are drawn, the last one clamped from 10.
  const int top = index(rows_ - view.maxY() / tileSize_.height, rows_);
  const int bottom = index(rows_ - view.y / tileSize_.height, rows_);
  for (const TileLayer& each : layers_) {
    const Size drawn(tileSize_.width * each.tileScale(), tileSize_.height * each.tileScale());
    for (int row = top; each.isVisible() && row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        const int gid = each.gid(column, row);
        // Skips empty cells and numbers past the end of the tile set, before the sheet is used.
        if (gid < tileSet_.firstGid || gid - tileSet_.firstGid >= tileSet_.count) continue;
        // A scaled tile stays centred on its cell: at scale 1.5 a tile of 32 is drawn 48 wide and
        // overlaps its neighbours by 8 on each side.
        const Rect target(cell(column, row).centre() - drawn.centre(), drawn);
        painter.draw(*tileSet_.sheet, source(gid), target, toDevice, tint);
      }
    }
  }
}

}  // namespace sprout
