// The key-value store: whole numbers in a text file, one "key=value" a line.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files.h"

namespace sprout {

class Settings {
 public:
  // Keys whose values only ever rise, such as progress: of two lines of one key, the higher stands.
  using IsRising = std::function<bool(std::string_view key)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Reads what is plainly meant, spaces around the key or the value, a byte-order mark or a "+" included.
  // A line that still cannot be read costs that line only; of a key that stands twice, the later line
  // stands unless the key rises. Either way the file as it was is kept beside it before it is first
  // rewritten, under a name for the time on `clock`. A file that is there but cannot be read is never
  // written over.
  explicit Settings(Path file, IsRising isRising = nullptr, Clock clock = std::chrono::system_clock::now);

  // Removes what a write that a kill cut off left beside the file, which only the store's one writer may do.
  void removeUnfinishedWrite() const;

  int get(const std::string& key, int fallback = 0) const;
  // The value is on disk when this returns. If it cannot be written, it still holds for this run.
  void set(const std::string& key, int value);

 private:
  void take(std::string_view line, const IsRising& isRising);
  // False where a rewrite would lose what the file holds: it could not be read, or kept as it was.
  bool mayRewrite();

  Path file_;
  Clock clock_;
  std::map<std::string, int> values_;
  bool hasDamagedLine_ = false;
  bool hasKeyTwice_ = false;
  bool isUnreadable_ = false;
  // The file as it was read, until it is kept, if it held a line that was not taken or a key twice.
  std::optional<std::string> unkept_;
  bool isSaved_ = true;
};

}  // namespace sprout
