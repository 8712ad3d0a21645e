// Goes through every item of the four books, as the real screens show and read it.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>

#include "engine/list_view.h"
#include "engine/strings.h"
#include "reading/reading_texts.h"
#include "support/app_test.h"

namespace sprout {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Counts the code points from U+4E00 to U+9FFF, so that spaces, digits and punctuation do not
// count. "夜来风雨声，" gives 5, as its comma lies outside the range.
int countCharacters(const std::string& text) {
  return std::ranges::count_if(decodeUtf8(text),
                               [](char32_t each) { return each >= U'一' && each <= U'鿿'; });
}

struct Recording {
  double seconds = 0;
  double decibels = -100;  // the mean level, below full scale
};

// The length and level of a recording, worked out from its decoded samples. A file that does not
// load gives 0 seconds and -100 decibels, and both values lie outside the ranges that
// expectIsReadAloud accepts.
Recording measure(const std::string& file) {
  const Handle<Mix_Chunk> chunk(Mix_LoadWAV(files().asset(file).c_str()), Mix_FreeChunk);
  if (!chunk) return {};
  int rate = 0, channels = 0;
  // Mix_LoadWAV converts to the format of the opened device, so the rate and the channels are
  // asked of the device and not of the file.
  Mix_QuerySpec(&rate, nullptr, &channels);
  const std::span samples(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t));
  // The initial 0.0 makes the sum a double. An int would overflow after a few loud samples.
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  // The samples of all channels lie in one row, hence both divisions: 88200 samples at 44100 Hz in
  // two channels last one second. The level is the root of the mean square against full scale, so
  // half of full scale gives about -6 decibels.
  return {.seconds = static_cast<double>(samples.size()) / rate / channels,
          .decibels = 20 * std::log10(std::sqrt(energy / samples.size()) / INT16_MAX)};
}

class ReadingPack : public AppTest, public testing::WithParamInterface<int> {
 protected:
  // Where the lines themselves show, which is less than a label's box.
  Rect inkOf(const Label& label) {
    // The box is on the canvas but textSize() is before scaling, so the size is scaled here. The
    // text starts at the top left of the box, and y grows upwards, so its lower edge is maxY()
    // less its height.
    const Rect box = app.boxOf(label);
    const Size ink(label.textSize().width * label.scale().x, label.textSize().height * label.scale().y);
    return {box.x, box.maxY() - ink.height, ink.width, ink.height};
  }

  // The page is plain wherever text may be: all four corners of the text have the colour of the paper.
  void expectOnThePaper(const Label& label, const Image& page) {
    // Rows of the picture count from the top, while y on the canvas counts from the bottom.
    const auto colourAt = [&](Vec2 point) { return page.at(point.x, kCanvas.height - point.y); };
    const Color paper = colourAt(percent(50, 48));
    const Rect ink = inkOf(label);
    for (const float x : {ink.x, ink.maxX()}) {
      for (const float y : {ink.y, ink.maxY()}) EXPECT_EQ(colourAt({x, y}), paper) << label.text();
    }
  }

  void expectFitsItsBox(const Label& label) {
    // The width gets a small allowance for rounding; the height gets none.
    EXPECT_LE(label.textSize().width, label.contentSize().width + 0.01f) << label.text();
    EXPECT_LE(label.textSize().height, label.contentSize().height) << label.text();
  }

  void expectIsReadAloud(const Label& label) {
    // The tap starts the recording, and only then does music() name the file to measure.
    app.tap(label);
    const Recording recording = measure(app.music());
    // Five characters must take between 1.5 and 4.5 seconds. The caller has made sure that the
    // count is not 0.
    EXPECT_THAT(recording.seconds / countCharacters(label.text()), AllOf(Ge(0.3), Le(0.9))) << label.text();
    EXPECT_THAT(recording.decibels, AllOf(Ge(-27), Le(-16))) << label.text();
  }

  void checkPoem(std::span<Label*> rows) {
    // Stops before rows[1] is read from too short a page. It leaves only this method, so the loop
    // over the items goes on.
    ASSERT_THAT(rows, SizeIs(6));
    for (const Label* row : rows) expectIsReadAloud(*row);
    EXPECT_THAT(rows[1]->text(), HasSubstr("·")) << "dynasty and author";
  }

  void checkClassic(const Label& words, bool isLast) {
    // Book 54 has phrases of four characters, the others of three. An item has four phrases, 12 or
    // 16 characters, but the last of book 54 has two, which makes 8.
    const int phrase = book.number == 54 ? 4 : 3;
    const int phrases = book.number == 54 && isLast ? 2 : 4;
    EXPECT_EQ(countCharacters(words.text()), phrases * phrase) << words.text();
    // A line may hold several phrases but no part of one, so its count must divide evenly.
    for (const Font::Line& line : words.lines()) {
      EXPECT_EQ(countCharacters(encodeUtf8(line.text)) % phrase, 0) << "a phrase is split: " << words.text();
    }
    expectIsReadAloud(words);
  }

  const Game& book = gameNumbered(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Reading, ReadingPack, testing::Values(51, 52, 53, 54),
                         testing::PrintToStringParamName());

TEST_P(ReadingPack, EveryEntryHasItsOwnTitleThatEndsBeforeItsNumber) {
  app.open(book.asset(""));
  const ListView& list = *app.all<ListView>().at(0);
  ASSERT_EQ(list.itemCount(), book.count);
  std::set<std::string> titles;
  for (int index = 0; index < book.count; ++index) {
    // The children are taken by position, the number at 1 and the title at 2. The cast to a
    // reference throws if another kind of node stands there.
    const Layout& entry = list.item(index);
    const auto& number = dynamic_cast<const Label&>(*entry.children().at(1));
    const auto& title = dynamic_cast<const Label&>(*entry.children().at(2));
    EXPECT_EQ(number.text(), std::to_string(index + 1));
    EXPECT_TRUE(titles.insert(title.text()).second) << title.text();
    EXPECT_THAT(title.lines(), SizeIs(1)) << title.text();
    EXPECT_LT(title.boundingBox().maxX(), number.boundingBox().x) << title.text();
    EXPECT_LT(number.boundingBox().maxX(), entry.contentSize().width);
  }
}

TEST_P(ReadingPack, EveryTextFitsItsPageAndEveryRecordingSuitsItsText) {
  app.open(book.asset(":1"));
  const Image page = *Image::load(files().asset(book.asset("_gamebg.png")));
  for (int item = 1; item <= book.count; ++item) {
    // Collected anew for each item, since the pointers belong to the page that shows now. The
    // first label is the item's number, which also proves that the page has turned.
    std::vector<Label*> labels = app.all<Label>();
    ASSERT_EQ(labels.front()->text(), std::to_string(item));
    const auto words = std::span(labels).subspan(1);
    for (const Label* label : words) {
      ASSERT_GT(countCharacters(label->text()), 0) << "item " << item;
      expectFitsItsBox(*label);
      expectOnThePaper(*label, page);
    }
    if (book.number == 51) {
      checkPoem(words);
    } else {
      checkClassic(*words.front(), item == book.count);
    }
    app.tap("gamestudy_btn_next.png");
    app.settle();
  }
}

}  // namespace
}  // namespace sprout
