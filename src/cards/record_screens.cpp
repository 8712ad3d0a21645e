/*
 * Shows the saved handwriting in two screens that share a frame, a back button and a list. The
 * first lists the records and opens the one that is tapped; the second shows that record's
 * characters and speaks the one that is tapped. Both read their rows from the store while they
 * start, close it again and then work from the rows in memory, which they keep under the item's
 * number for the later tap.
 */
#include "cards/record_screens.h"

#include <cstdlib>

#include "cards/number_cards.h"
#include "cards/record_pictures.h"
#include "cards/write_sence.h"

namespace sprout {
namespace {

constexpr float kListTilt = -0.2f;

TextStyle nameStyle(Color color) {
  return {.font = "fonts/huawenyuanti.ttf", .size = 25, .color = color};
}

// Measured on the node itself, not the screen: 3 percent of an item 400 wide is 12.
Vec2 percentOf(const Node& node, double x, double y) {
  return {node.contentSize().width * x / 100, node.contentSize().height * y / 100};
}

// 0 for a column that is missing or holds no number.
int numberIn(const SqliteManager::Row& row, const std::string& column) {
  // Uses find, so that a missing column is not added to the row, and atoi, which gives 0 for text
  // without a leading number.
  const auto cell = row.find(column);
  return cell == row.end() ? 0 : std::atoi(cell->second.c_str());
}

}  // namespace

void RecordScreen::addFrame(const std::string& background, const std::string& backImage, Vec2 backPosition) {
  audio().stopMusic();
  addBackground(*this, background);
  backButton = &addSprite(*this, backImage, backPosition);
}

void RecordScreen::addList(Size size, Vec2 position) {
  listView = &place(*this, std::make_unique<ListView>(ListView::Direction::Vertical, size), position);
  // The list counts from 0 and the maps of rows from 1, so index 0 selects item 1.
  listView->setOnSelect([this](int index) { selectedItemEvent(index + 1); });
}

Layout& RecordScreen::addItem(const std::string& image) {
  return listView->addItem(std::make_unique<Button>(image + ".png", image + "_light.png"));
}

void RecordScreen::onTouchBegan(const Touch& touch) {
  // Acts as soon as the finger goes down, unlike the card pages, which wait for the end of the
  // touch.
  if (backButton->contains(touch.location)) keyback();
}

// ---- The list ----

void Game67RecordSence::init() {
  addFrame("game67record_list.png", "btn_fallback.png", percent(8, 6));
  addSprite(*this, "game67record_list_title.png", percent(51, 76), {.scale = 0.6});
  addList({400, 440}, percent(52, 38.5));
  listView->setRotation(kListTilt);

  // When the store does not open, the screen stays usable with its frame, its back button and an
  // empty list.
  if (!sqliteManager.openOrCreateSqliteDatebase()) return;
  const auto records = sqliteManager.searchData("select * from t_record where type_id = 1 order by id desc");
  sqliteManager.closeDataBase();
  for (const SqliteManager::Row& record : records) addRecord(record);
}

void Game67RecordSence::addRecord(SqliteManager::Row record) {
  Layout& item = addItem("game67record_list_item");
  // The name must be read before the record is moved into the map below.
  addLabel(item, record["record_name"], nameStyle(kBlack), percentOf(item, 3, 50), {.anchor = {0, 0.5}});
  // The item has already been added, so the count is its own number: the first record is kept
  // under 1, the number that a tap on it reports.
  recordsByItem[listView->itemCount()] = std::move(record);
}

void Game67RecordSence::keyback() {
  goTo(Game67GateSence::atStoredPage(), Transition::Fade);
}

void Game67RecordSence::selectedItemEvent(int item) {
  goTo(Game67RecordDetail::createScene(numberIn(recordsByItem.at(item), "id")), Transition::Fade);
}

// ---- One record ----

void Game67RecordDetail::init() {
  addFrame("game67record_detail.png", "btn_fallback4.png", percent(11, 84));
  // Must come before the label and the list are filled, since it sets recordName and fontRows.
  readRecord();
  addLabel(*this, recordName, nameStyle(kWhite), percent(55, 84));
  addList({430, 560}, percent(51.5, 42));
  for (const SqliteManager::Row& font : fontRows) addCharacter(font);
}

void Game67RecordDetail::readRecord() {
  if (!sqliteManager.openOrCreateSqliteDatebase()) return;
  const std::string id = changeIntToString(recordId);
  SqliteManager::Rows recordRows = sqliteManager.searchData("select * from t_record where id =" + id);
  // An id without a record leaves the name empty; front would not be allowed on an empty result.
  if (!recordRows.empty()) recordName = recordRows.front()["record_name"];
  // Ascending ids put the characters in the order in which their rows were numbered, whereas the
  // list of records shows the highest id first.
  fontRows = sqliteManager.searchData("select * from t_font where record_id =" + id + " order by id asc");
  sqliteManager.closeDataBase();
}

void Game67RecordDetail::addCharacter(SqliteManager::Row font) {
  Layout& item = addItem("game67record_detail_listitem");
  addSprite(item, Game67GateSence::strokePicture(numberIn(font, "font_index")), percentOf(item, 25, 50),
            {.scale = 0.25});
  // When the picture is in neither place, the item still appears with its model alone and can
  // still be tapped to hear the character.
  if (const std::optional<Path> picture = findPicture(font["file_path"])) {
    // Uses the anchor of the writing pad, so the two must stay in step for the saved drawing to
    // sit properly beside its model.
    addSprite(item, picture->string(), percentOf(item, 72.5, 52),
              {.scale = 0.36, .anchor = Game67WriteSence::kPadAnchor});
  }
  // Moved last, because the lines above still read the row.
  fontsByItem[listView->itemCount()] = std::move(font);
}

void Game67RecordDetail::keyback() {
  goTo(Game67RecordSence::createScene(), Transition::Fade);
}

void Game67RecordDetail::selectedItemEvent(int item) {
  Game67GateSence::sayCharacter(numberIn(fontsByItem.at(item), "font_index"));
}

}  // namespace sprout
