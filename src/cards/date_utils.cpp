/*
 * Reads the engine's clock as whole seconds and formats such a count as local time.
 */
#include "cards/date_utils.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/engine.h"

namespace sprout {

double DateUtils::getMillSecond() {
  return static_cast<double>(
      std::chrono::floor<std::chrono::seconds>(engine().now().time_since_epoch()).count());
}

std::string DateUtils::getTimeStringByMills(double seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  // The C calendar counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
  return fmt::format("{}-{}-{} {}:{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min);
}

}  // namespace sprout
