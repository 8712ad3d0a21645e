/*
 * Names, finds and clears away the picture files of the handwriting in the writable folder. New
 * names and the clean-up share one pattern, so the two must change together, or leftovers would no
 * longer be recognised. A file counts as left over only by its name and the rows of the store.
 */
#include "cards/record_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "cards/date_utils.h"
#include "common/game_util.h"
#include "engine/engine.h"
#include "engine/problems.h"

namespace sprout {
namespace {

constexpr std::string_view kPrefix = "image_";
constexpr std::string_view kExtension = ".png";
constexpr int kFirstNumbers = 100;

// Takes the digits at the front of `text`; false when there are none.
bool takeDigits(std::string_view& text) {
  const auto digits = std::ranges::find_if_not(text, [](char c) { return c >= '0' && c <= '9'; });
  const auto count = static_cast<size_t>(digits - text.begin());
  text.remove_prefix(count);
  return count > 0;
}

// On a mismatch the text is left as it was.
bool takeText(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

// "image_1700000000_37.png", and its draft when `ending` names one.
bool isPictureName(std::string_view name, std::string_view ending) {
  // Each step cuts its part off the front, so at the end only the ending may remain: nothing for a
  // picture, the draft mark for a draft.
  return takeText(name, kPrefix) && takeDigits(name) && takeText(name, "_") && takeDigits(name) &&
         takeText(name, kExtension) && name == ending;
}

}  // namespace

Path freePicturePath() {
  const auto seconds = static_cast<long long>(DateUtils::getMillSecond());
  // Has no upper end: from 100 it goes on to 101 until a name is free.
  for (int number = range_random(1, kFirstNumbers);; ++number) {
    Path path = files().writableFolder / fmt::format("{}{}_{}{}", kPrefix, seconds, number, kExtension);
    if (!fileExists(path)) return path;
  }
}

std::optional<Path> findPicture(const Path& stored) {
  if (fileExists(stored)) return stored;
  if (Path here = files().writableFolder / stored.filename(); fileExists(here)) return here;
  reportProblem("cannot find the picture " + stored.string());
  return std::nullopt;
}

void removeLeftoverPictures(SqliteManager& store) {
  // Without a full list of names, saved pictures would look like leftovers, so here and after a
  // failed query nothing is removed.
  if (!store.namesEveryPicture()) return;
  const std::optional<SqliteManager::Rows> rows = store.searchEveryRow("select file_path from t_font");
  if (!rows) return;
  // By name only, as `findPicture` finds them.
  std::set<std::string> named;
  for (const SqliteManager::Row& row : *rows) named.insert(Path(row.at("file_path")).filename().string());
  std::error_code error;
  for (const Path& file : filesIn(files().writableFolder)) {
    const std::string name = file.filename().string();
    // A draft goes even when a row names its finished picture; a finished picture goes only when
    // no row names it.
    const bool isLeftOver =
        isPictureName(name, kDraftMark) || (isPictureName(name, "") && !named.contains(name));
    // The error is collected rather than thrown, so one file that cannot be removed does not stop
    // the rest.
    if (isLeftOver && fileExists(file)) std::filesystem::remove(file, error);
  }
}

}  // namespace sprout
