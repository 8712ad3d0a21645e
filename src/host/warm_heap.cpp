#include "host/warm_heap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace sprout {
namespace {

// The launch figure was some 101 ms without a block, 100 with 8 MB, 97 with 16, 93 with 32 and 100 with 48.
constexpr size_t kBlockBytes = size_t{32} << 20;
// The allocator's own figures, but fixed: by default it raises them as large blocks are freed.
constexpr int kLargestFromTheHeap = 128 << 10;
constexpr int kLeastToGiveBack = 128 << 10;

}  // namespace

WarmHeap::WarmHeap() {
  // The block comes from the heap, not a mapping of its own, and stays there once freed.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * kBlockBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kBlockBytes));
  auto* block = static_cast<volatile char*>(std::malloc(kBlockBytes));
  mallopt(M_MMAP_THRESHOLD, kLargestFromTheHeap);
  if (!block) return;
  warming_ = std::jthread([block] {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    for (size_t at = 0; at < kBlockBytes; at += page) block[at] = 0;
    std::free(const_cast<char*>(block));
  });
}

WarmHeap::~WarmHeap() {
  if (warming_.joinable()) warming_.join();
  mallopt(M_TRIM_THRESHOLD, kLeastToGiveBack);
}

}  // namespace sprout
