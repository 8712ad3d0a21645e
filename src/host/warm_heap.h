// Fresh memory for the window and the first frames, faulted in on a thread of its own.
#pragma once

#include <thread>

namespace sprout {

// Opening the window and drawing the first frames take many megabytes on the main thread, fresh from the
// system, and the first touch of each new page costs a fault. While this lives, a thread of its own touches
// a block of the heap and frees it, and the allocator hands those pages to the main thread already in
// place: the main menu shows some 8 ms sooner. What the main thread does not take goes back to the system
// at the next trim, or at the first free at the top of the heap after this ends.
class WarmHeap {
 public:
  WarmHeap();
  WarmHeap(const WarmHeap&) = delete;
  ~WarmHeap();

 private:
  std::jthread warming_;
};

}  // namespace sprout
