// Paging arithmetic over a numbered list. Items and pages count from 1; nothing is clamped.
#pragma once

namespace sprout {

class Page {
 public:
  Page(int curentPageNo, int recordCount, int pageRecordCount = 4, int scopeSize = 10);

  // Derives everything from the four inputs. The setters do not call it.
  void calcuate();

  int getCurentPageNo() const { return curentPageNo; }
  int getPageRecordCount() const { return pageRecordCount; }
  int getRecordCount() const { return recordCount; }
  int getScopeSize() const { return scopeSize; }
  int getPageCount() const { return pageCount; }
  int getPageRecordNo() const { return pageRecordNo; }
  int getFirst() const { return first; }
  int getLast() const { return last; }
  int getNext() const { return next; }
  int getPrev() const { return prev; }
  int getScopeStart() const { return scopeStart; }
  int getScopeLast() const { return scopeLast; }

  void setCurentPageNo(int value) { curentPageNo = value; }
  void setPageRecordCount(int value) { pageRecordCount = value; }
  void setRecordCount(int value) { recordCount = value; }
  void setScopeSize(int value) { scopeSize = value; }
  void setPageCount(int value) { pageCount = value; }
  void setPageRecordNo(int value) { pageRecordNo = value; }
  void setFirst(int value) { first = value; }
  void setLast(int value) { last = value; }
  void setNext(int value) { next = value; }
  void setPrev(int value) { prev = value; }
  void setScopeStart(int value) { scopeStart = value; }
  void setScopeLast(int value) { scopeLast = value; }

 private:
  int curentPageNo;
  int pageRecordCount;  // items a page
  int recordCount;      // items in all
  int scopeSize;        // width of the window of page numbers around the current page

  int pageCount = 0;
  int pageRecordNo = 0;  // items before the current page
  int first = 1;
  int last = 0;
  int next = 0;
  int prev = 1;
  int scopeStart = 1;
  int scopeLast = 0;
};

}  // namespace sprout
