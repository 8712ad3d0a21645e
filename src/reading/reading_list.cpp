/*
 * Shows the scrolling contents of one book, laid out by a table row that is picked by the book's
 * number. The pictures are added first, then a list with one button per item, each carrying a
 * title and a number. Items count from 1 but list positions from 0, so the code converts both when
 * it jumps to an entry and when one is selected. Selecting an entry opens that item, and the back
 * button leads to the catalogue.
 */
#include "reading/reading_list.h"

#include <map>
#include <optional>

#include "engine/list_view.h"
#include "reading/reading_texts.h"

namespace sprout {

struct ReadingList::Values {
  struct Picture {
    Vec2 position;
    Scale scale;
  };

  Picture frame;
  // Empty for a book without a heading picture, such as 51; init then adds none.
  std::optional<Picture> heading{};
  Vec2 backButton;
  Size listSize;
  Vec2 listPosition;
  float gap = 0;
  TextStyle title;
  TextStyle number;
  // The title and the number share one line of the entry, so this must leave room for the title,
  // which starts at kTitleStart.
  float numberStart = 0.88f;               // as a share of the entry's width
  bool isBackButtonUnderTheFrame = false;  // drawn before it
};

namespace {

constexpr float kEntryHeight = 60;
constexpr float kTitleStart = 0.05f;
constexpr Color kPoemBlue{1, 130, 198};

// A book whose number has no row here makes at() throw while its list is being constructed. The
// rows last as long as the program, which lets each ReadingList hold a reference to its row
// instead of a copy.
const std::map<int, ReadingList::Values> kLists = {
    {51,
     {.frame = {percent(50, 50), 0.7},
      .backButton = percent(10, 7),
      .listSize = {400, 480},
      .listPosition = perMille(501, 487),
      .gap = 1,
      .title = {.font = kReadingFont, .size = 50, .color = kPoemBlue},
      .number = {.font = kReadingFont, .size = 40, .color = kPoemBlue},
      .isBackButtonUnderTheFrame = true}},
    {52,
     {.frame = {percent(50, 50), {0.92, 0.9}},
      .heading = {{percent(50, 83.5), 0.5}},
      .backButton = percent(10, 6),
      .listSize = {445, 480},
      .listPosition = perMille(497, 489),
      .gap = 1,
      .title = {.size = 50, .color = kBlack},
      .number = {.font = kReadingFont, .size = 40, .color = kBlack},
      .isBackButtonUnderTheFrame = true}},
    {53,
     {.frame = {percent(50.7, 49), {0.93, 1}},
      .heading = {{percent(50, 84.5), 0.5}},
      .backButton = percent(10, 13),
      .listSize = {425, 462},
      .listPosition = perMille(498, 500),
      .title = {.size = 46, .color = kBlack},
      .number = {.size = 40, .color = kBlack}}},
    {54,
     {.frame = {percent(50, 49), {0.9, 0.92}},
      .heading = {{percent(50, 84), 0.6}},
      .backButton = percent(10, 5),
      .listSize = {463, 550},
      .listPosition = perMille(500, 440),
      .title = {.size = 40, .color = kBlack},
      .number = {.size = 36, .color = kBlack},
      .numberStart = 0.93f}},
};

}  // namespace

ReadingList::ReadingList(const Game& book, int itemNo)
    : book(book), values(kLists.at(book.number)), itemNo(itemNo) {}

void ReadingList::init() {
  startMusic("bgmusic_" + book.asset("_gate.mp3"), std::nullopt);
  addBackground(*this, book.asset("_gatebg.png"));
  // Called once, either before or after the frame is added, as the book's row demands;
  // onTouchEnded relies on the pointer that it sets.
  const auto addBackButton = [this] {
    backButton = &addSprite(*this, "btn_fallback.png", values.backButton);
  };
  if (values.isBackButtonUnderTheFrame) addBackButton();
  addSprite(*this, book.asset("_gate_listbg.png"), values.frame.position, {.scale = values.frame.scale});
  if (!values.isBackButtonUnderTheFrame) addBackButton();
  if (const auto& heading = values.heading) {
    addSprite(*this, book.asset("_gate_listtitle.png"), heading->position, {.scale = heading->scale});
  }
  addList();
}

void ReadingList::addList() {
  auto& list = add<ListView>(ListView::Direction::Vertical, values.listSize, values.gap);
  list.setPosition(values.listPosition);
  for (int item = 1; item <= book.count; ++item) addEntry(list, item);
  // The entries go in before this jump, which names one of them by position: item 5 is position 4.
  // A number outside 1 to count, such as 0, skips the jump.
  if (itemNo >= 1 && itemNo <= book.count) list.jumpToItem(itemNo - 1);
  list.setOnSelect([this](int index) { selectedItemEvent(index); });
}

void ReadingList::addEntry(ListView& list, int item) {
  const Size size(values.listSize.width, kEntryHeight);
  auto button =
      std::make_unique<Button>(book.asset("_gate_listitembg.png"), book.asset("_gate_listitembg_light.png"));
  // The size is set here because `button` is given away on the next line and must not be used
  // after that.
  button->setNineSlice(size);
  Layout& entry = list.addItem(std::move(button));

  // `start` is a share of the entry's width: for book 51, 400 wide, the title begins at 0.05 * 400
  // = 20 and the number at 0.88 * 400 = 352. The left anchor makes all titles line up at their
  // beginnings, whatever their length.
  const auto write = [&](std::string text, const TextStyle& style, float start) {
    addLabel(entry, std::move(text), style, {start * size.width, size.height / 2},
             {.scale = kReadingTextScale, .anchor = {0, 0.5}});
  };
  write(std::to_string(item), values.number, values.numberStart);
  write(readingTitle(book, item), values.title, kTitleStart);
}

// Position 0 is item 1.
void ReadingList::selectedItemEvent(int index) {
  goTo(routes::play(book, index + 1), Transition::Fade);
}

void ReadingList::keyback() {
  goTo(routes::catalogue(), Transition::FlipX);
}

void ReadingList::onTouchEnded(const Touch& touch) {
  if (backButton->contains(touch.location)) keyback();
}

}  // namespace sprout
