// The key-value store: whole numbers in a text file, one "key=value" a line.
#pragma once

#include <map>
#include <string>

#include "engine/files.h"

namespace sprout {

class Settings {
 public:
  // A damaged line costs that line only.
  explicit Settings(Path file);

  // Removes what a write that a kill cut off left beside the file, which only the store's one writer may do.
  void removeUnfinishedWrite() const;

  int get(const std::string& key, int fallback = 0) const;
  // The value is on disk when this returns. If it cannot be written, it still holds for this run.
  void set(const std::string& key, int value);

 private:
  Path file_;
  std::map<std::string, int> values_;
  bool isSaved_ = true;
};

}  // namespace sprout
