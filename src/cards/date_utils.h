// The time of day, for naming handwriting records and their images.
#pragma once

#include <string>

namespace sprout {

struct DateUtils {
  // Whole seconds since 1970, despite the name.
  static double getMillSecond();
  // Local time without leading zeros: "2024-3-5 9:7".
  static std::string getTimeStringByMills(double seconds);
};

}  // namespace sprout
