#include <algorithm>
#include <ranges>

#include "reading/reading_texts.h"
#include "shots/tour.h"

namespace sprout {
namespace {

// The item with the most to show: the longest explanation or, of the poems, the longest title.
int longestItem(const Game& book) {
  const auto length = [&](int item) {
    return texts().get(readingKey(book, item, book.number == 51 ? "_title" : "_des")).size();
  };
  return std::ranges::max(std::views::iota(1, book.count + 1), {}, length);
}

const Tour kReading("reading", [](Driver& app, Album& album) {
  for (const Game& book : allGames()) {
    if (book.kind != GameKind::Reading) continue;
    app.open(book.asset(""));
    album.save(book.asset("-list"));
    app.open(book.asset(":1"));
    album.save(book.asset("-first"));
    app.open(numbered(book.asset(":"), longestItem(book), ""));
    app.tap("gamestudy_btn_play.png");
    app.advance(1);
    album.save(book.asset("-longest"));
    app.back();
    app.settle();
    album.save(book.asset("-list-again"));
  }
});

}  // namespace
}  // namespace sprout
