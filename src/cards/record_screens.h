// The saved handwriting: the list of all records, and one record's characters beside their models.
#pragma once

#include <map>

#include "cards/sqlite_manager.h"
#include "common/screen.h"
#include "engine/list_view.h"

namespace sprout {

// A silent screen with a back button and a list of rows of the record store.
class RecordScreen : public Screen {
 protected:
  // Items count from 1.
  using RowsByItem = std::map<int, SqliteManager::Row>;

  void addFrame(const std::string& background, const std::string& backImage, Vec2 backPosition);
  void addList(Size size, Vec2 position);
  // Shows `image` + ".png", and `image` + "_light.png" while it is pressed.
  Layout& addItem(const std::string& image);
  virtual void selectedItemEvent(int item) = 0;

  SqliteManager sqliteManager;
  ListView* listView = nullptr;

 private:
  void onTouchBegan(const Touch& touch) override;

  Sprite* backButton = nullptr;
};

class Game67RecordSence : public RecordScreen {
 public:
  static ScenePtr createScene() { return makeScene<Game67RecordSence>(); }

 private:
  void init() override;
  void keyback() override;
  void selectedItemEvent(int item) override;
  void addRecord(SqliteManager::Row record);

  RowsByItem recordsByItem;
};

class Game67RecordDetail : public RecordScreen {
 public:
  static ScenePtr createScene(int recordId) { return makeScene<Game67RecordDetail>(recordId); }

  explicit Game67RecordDetail(int recordId) : recordId(recordId) {}

  const int recordId;

 private:
  void init() override;
  void keyback() override;
  void selectedItemEvent(int item) override;
  void readRecord();
  void addCharacter(SqliteManager::Row font);

  std::string recordName;
  SqliteManager::Rows fontRows;
  RowsByItem fontsByItem;
};

}  // namespace sprout
