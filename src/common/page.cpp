/*
 * Turns a page number, totals and a window width into the neighbours and range of page links, by
 * integer arithmetic.
 */
#include "common/page.h"

#include <algorithm>

namespace sprout {

Page::Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize)
    : curentPageNo(curentPageNo),
      pageRecordCount(pageRecordCount),
      recordCount(recordCount),
      scopeSize(scopeSize) {
  calcuate();
}

void Page::calcuate() {
  // Rounds up: 9 records at 4 a page give 3 pages.
  pageCount = pageRecordCount > 0 ? (recordCount + pageRecordCount - 1) / pageRecordCount : 0;
  pageRecordNo = pageRecordCount * (curentPageNo - 1);
  first = 1;
  last = pageCount;
  next = std::min(curentPageNo + 1, pageCount);
  prev = std::max(curentPageNo - 1, 1);
  scopeStart = std::max(curentPageNo - scopeSize / 2, 1);
  scopeLast = std::min(scopeStart + scopeSize, pageCount);
  // Near the end the window widens backwards: page 19 of 20 with width 10 goes from 14–20 to
  // 10–20.
  if (scopeLast - scopeStart < scopeSize) scopeStart = std::max(scopeLast - scopeSize, 1);
}

}  // namespace sprout
