/*
 * Checks the page arithmetic and the window of page numbers of Page, as its constructors and its
 * explicit recalculation derive them.
 */
#include "common/page.h"

#include <gtest/gtest.h>

#include <array>

namespace sprout {
namespace {

TEST(Paging, DerivesPagesAndTheWindowOfPageNumbers) {
  struct Case {
    Page page;
    std::array<int, 6> expected;  // pages, items before, next, previous, first and last of the window
  };
  // With a window of 10, page 15 of 20 starts at 15 - 5 = 10 and ends at 20. Page 18 would end at
  // 23, so the window is moved back to 10 to 20. A page past the end is not pulled back: page 5
  // still counts 16 items before it.
  const Case cases[] = {
      {Page(1, 12, 12, 10), {1, 0, 1, 1, 1, 1}},
      {Page(2, 10, 5, 10), {2, 5, 2, 1, 1, 2}},
      {Page(3, 63, 9, 10), {7, 18, 4, 2, 1, 7}},
      {Page(1, 25, 12, 10), {3, 0, 2, 1, 1, 3}},
      {Page(15, 400, 20, 10), {20, 280, 16, 14, 10, 20}},
      {Page(18, 400, 20, 10), {20, 340, 19, 17, 10, 20}},
      {Page(10, 400, 20, 7), {20, 180, 11, 9, 7, 14}},
      {Page(1, 0, 12, 10), {0, 0, 0, 1, 1, 0}},
      {Page(5, 10), {3, 16, 3, 4, 1, 3}},
  };
  for (const auto& [page, expected] : cases) {
    EXPECT_EQ(expected, (std::array{page.getPageCount(), page.getPageRecordNo(), page.getNext(),
                                    page.getPrev(), page.getScopeStart(), page.getScopeLast()}));
  }
}

TEST(Paging, ASetterChangesOnlyItsOwnFieldUntilTheNextCalculation) {
  Page page(1, 12, 12, 10);
  page.setRecordCount(24);
  EXPECT_EQ(page.getPageCount(), 1);
  EXPECT_EQ(page.getNext(), 1);
  page.calcuate();
  EXPECT_EQ(page.getPageCount(), 2);
  EXPECT_EQ(page.getNext(), 2);
}

}  // namespace
}  // namespace sprout
