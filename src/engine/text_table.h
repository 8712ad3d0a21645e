// The display texts, by key, from a property list.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/files.h"

namespace sprout {

class TextTable {
 public:
  // Takes the list's "data" dictionary, provided that "format" in its "metadata" is 1.
  void load(const Path& file);
  // Empty for a missing key.
  std::string get(const std::string& key) const;

 private:
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace sprout
