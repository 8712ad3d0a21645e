// Fresh memory for the window and the first frames, faulted in on a thread of its own.
#pragma once

#include <thread>

namespace sprout {

// Opening the window and drawing the first frames take tens of megabytes on the main thread, most of it
// fresh from the system, which faults in every new page: some 15 ms before the main menu shows, as much
// as drawing its first frame. While this lives, a thread of its own touches a block of the heap and frees
// it, and the allocator hands those pages to the main thread already in place. What the main thread does
// not take goes back to the system at the first free at the top of the heap after this ends.
class WarmHeap {
 public:
  WarmHeap();
  WarmHeap(const WarmHeap&) = delete;
  ~WarmHeap();

 private:
  std::jthread warming_;
};

}  // namespace sprout
