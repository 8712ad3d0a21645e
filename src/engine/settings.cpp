/*
 * Loads a file of "key=value" lines into a map when constructed, answers reads from that map, and
 * rewrites the whole file when a value changes. What loading finds decides what a later write may
 * do: an unreadable file blocks writing for good, and a damaged line or a repeated key calls for a
 * copy of the old text first.
 */
#include "engine/settings.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A line ends in "\r" where an editor of another system saved the file.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " 12\r", first is 1 and the last kept position is 2, so the length is 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> parseValue(std::string_view text) {
  // "+5" becomes "5", but "+-5" keeps its plus, since without it the text would read as -5.
  text = trimmed(text);
  // A sign of its own, but only one.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return parseInt(text);
}

}  // namespace

Settings::Settings(Path file, IsRising isRising, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
  if (const std::error_code failure = whyUnreadable(file_)) {
    isUnreadable_ = true;
    reportProblem(fmt::format("cannot read {}: {}; it is left as it is, and nothing is stored in it",
                              file_.string(), failure.message()));
    // The map stays empty, so get returns fallbacks, and set changes values in memory only.
    return;
  }
  const std::string content = readFile(file_).value_or("");
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) take(line, isRising);
  if (hasDamagedLine_ || hasKeyTwice_) unkept_ = content;
}

void Settings::take(std::string_view line, const IsRising& isRising) {
  // An editor writes one at the start of the file, and a file put after another brings its own.
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  if (trimmed(line).empty()) return;
  // Without an equals sign the whole line becomes the key and the value is missing, which marks
  // the line as damaged. "a=b=3" splits at the first sign, leaving "b=3" as the value.
  const size_t equals = line.find('=');
  const std::string key(trimmed(line.substr(0, equals)));
  const auto value = equals == std::string_view::npos ? std::nullopt : parseValue(line.substr(equals + 1));
  if (!value || key.empty()) {
    hasDamagedLine_ = true;
    return;
  }
  const auto [place, isNew] = values_.try_emplace(key, *value);
  if (isNew) return;
  hasKeyTwice_ = true;
  // With 5 and then 3 for one key, a rising key stays at 5 and another takes 3.
  place->second = isRising && isRising(key) ? std::max(place->second, *value) : *value;
}

void Settings::removeUnfinishedWrite() const {
  sprout::removeUnfinishedWrite(file_);
}

int Settings::get(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void Settings::set(const std::string& key, int value) {
  // An unchanged value skips the disk only if the last save succeeded; after a failure, setting
  // the same value tries again.
  if (isSaved_ && values_.contains(key) && values_[key] == value) return;
  values_[key] = value;
  if (!mayRewrite()) {
    isSaved_ = false;
    return;
  }
  std::string content;
  for (const auto& [name, number] : values_) content += name + '=' + std::to_string(number) + '\n';
  isSaved_ = writeFileAtomically(file_, content);
}

bool Settings::mayRewrite() {
  if (isUnreadable_) return false;
  if (!unkept_) return true;
  const std::string damage = hasDamagedLine_ && hasKeyTwice_ ? "a line that could not be read and a key twice"
                             : hasDamagedLine_               ? "a line that could not be read"
                                                             : "a key twice";
  const Path copy = freeDamagedName(file_, clock_());
  if (const std::error_code failure = tryWriteFileAtomically(copy, *unkept_)) {
    // Without a copy the file stays as it is, and what holds for this run is written once one can be kept.
    reportProblem(fmt::format("{} holds {}, and it cannot be kept as it is before it is rewritten: {}",
                              file_.string(), damage, failure.message()));
    return false;
  }
  reportProblem(fmt::format("{} held {}: it is kept as it was in {}", file_.string(), damage, copy.string()));
  // Dropped only once the copy is written, so a failed copy is tried again at the next save and a
  // successful one is made just once.
  unkept_.reset();
  return true;
}

}  // namespace sprout
