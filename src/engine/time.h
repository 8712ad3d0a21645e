// Game time. It is counted in whole microseconds, so that timers and actions never drift.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace sprout {

using Duration = std::chrono::microseconds;

inline Duration fromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

inline double toSeconds(Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// Tells a real-time loop how many fixed frames are due.
class FramePacer {
 public:
  using Instant = std::chrono::steady_clock::time_point;

  // After a stall the rest of the lost time is dropped: a child should not lose a level unseen.
  static constexpr int kMostFramesAtOnce = 4;

  FramePacer(Duration interval, Instant now) : interval_(interval), next_(now) {}

  int takeDueFrames(Instant now) {
    if (now < next_) return 0;
    const auto due = (now - next_) / interval_ + 1;
    next_ += due * interval_;
    return static_cast<int>(std::min<long long>(due, kMostFramesAtOnce));
  }

  Instant nextFrame() const { return next_; }

 private:
  Duration interval_;
  Instant next_;
};

}  // namespace sprout
