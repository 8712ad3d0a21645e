// Orthogonal TMX tile maps with CSV layers and one tile set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace sprout {

// Row 0 is the top row. A GID of 0 is an empty cell, and so is every cell outside the map.
class TileLayer {
 public:
  TileLayer(std::string name, int columns, std::vector<int> gids, bool isVisible);

  const std::string& name() const { return name_; }
  int gid(int column, int row) const;
  void removeTile(int column, int row);
  bool isVisible() const { return isVisible_; }
  void setVisible(bool visible) { isVisible_ = visible; }
  // Each tile is drawn this much larger, around the middle of its cell.
  float tileScale() const { return tileScale_; }
  void setTileScale(float scale) { tileScale_ = scale; }

 private:
  bool holds(int column, int row) const;

  std::string name_;
  int columns_;
  std::vector<int> gids_;
  bool isVisible_;
  float tileScale_ = 1;
};

struct MapObject {
  Vec2 position;  // of its bottom-left corner, from the bottom left of the map
  std::map<std::string, std::string> properties;  // with "name" and "type"

  // Empty or 0 for a property that it does not have.
  std::string text(const std::string& property) const;
  int number(const std::string& property) const;
};

// Anchored at its bottom left. Only the tiles in view are drawn.
class TileMap : public Node {
 public:
  // Nothing, and a report, if the file cannot be used or lacks one of the layers.
  static std::unique_ptr<TileMap> load(const std::string& file,
                                       const std::vector<std::string>& neededLayers = {});

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Size tileSize() const { return tileSize_; }
  // Where a cell lies on the map.
  Rect cell(int column, int row) const;

  TileLayer* layer(const std::string& name);
  // In the order of the file; none for a group that is not there.
  std::vector<MapObject> objects(const std::string& group) const;
  // The picture of a GID, for a sprite.
  Frame frame(int gid) const;

 protected:
  void draw(Painter& painter, const Transform& toDevice, Color tint) override;

 private:
  class Reader;

  struct TileSet {
    TexturePtr sheet;
    int firstGid = 1, count = 0, columns = 1, margin = 0, spacing = 0;
  };

  Rect source(int gid) const;

  int columns_ = 0;
  int rows_ = 0;
  Size tileSize_;
  TileSet tileSet_;
  std::vector<TileLayer> layers_;
  std::map<std::string, std::vector<MapObject>> objectGroups_;
};

}  // namespace sprout
