#include "engine/settings.h"

#include <sstream>

#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {

Settings::Settings(Path file) : file_(std::move(file)) {
  std::istringstream lines(readFile(file_).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    const auto value = equals == std::string::npos ? std::nullopt : parseInt(line.substr(equals + 1));
    if (value && equals > 0) {
      values_[line.substr(0, equals)] = *value;
    } else {
      reportProblem("skipping a damaged line of " + file_.string());
    }
  }
}

void Settings::removeUnfinishedWrite() const {
  sprout::removeUnfinishedWrite(file_);
}

int Settings::get(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void Settings::set(const std::string& key, int value) {
  if (isSaved_ && values_.contains(key) && values_[key] == value) return;
  values_[key] = value;
  std::string content;
  for (const auto& [name, number] : values_) content += name + '=' + std::to_string(number) + '\n';
  isSaved_ = writeFileAtomically(file_, content);
}

}  // namespace sprout
