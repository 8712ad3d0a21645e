/*
 * Finds the pack's files and replaces files so that a reader meets the old content or the new. A
 * write goes to a draft beside the file, is synced, renamed over the file, and made lasting by a
 * sync of the folder. Failures come back as values, and writeFileAtomically also reports them.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/problems.h"

namespace sprout {
namespace {

// write() may take just a part of the content, so the rest is offered again; an interrupted call
// is repeated.
bool writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

bool writeToDisk(const Path& path, std::string_view content) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = writeAll(file, content) && fsync(file) == 0;
  // The file is closed even after a failed write, and a failing close counts as a failure too.
  return close(file) == 0 && written;
}

// A rename is kept in the folder, which a power cut can take back until the folder is synced.
bool syncFolderOf(const Path& path) {
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

// The draft lies in the file's own folder, since rename cannot move a file to another file system.
Path draftOf(const Path& path) {
  return path.string() + std::string(kDraftMark);
}

}  // namespace

Path Files::asset(const std::string& name) const {
  for (const Path& folder : assetFolders) {
    if (fileExists(folder / name)) return folder / name;
  }
  // A name found nowhere gets a path in the last folder, so there must be at least one folder.
  return assetFolders.back() / name;
}

std::string Files::cannotLoad(std::string_view kind, const Path& file) const {
  const std::string what = "cannot load the " + std::string(kind) + ' ';
  for (const Path& folder : assetFolders) {
    const Path name = file.lexically_relative(folder);
    // For the folder /pack, /pack/ui/a.png gives ui/a.png, while /other/a.png gives ../other/a.png
    // and is passed over.
    if (!name.empty() && *name.begin() != "..") {
      return what + name.string() + " of the asset pack; " + std::string(kRemakeThePack);
    }
  }
  return what + file.string();
}

bool fileExists(const Path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::vector<Path> filesIn(const Path& folder) {
  std::vector<Path> found;
  std::error_code error;
  for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end;
       file.increment(error))
    found.push_back(file->path());
  return found;
}

std::optional<std::string> readFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  // A stream can open a folder as well, hence the second check.
  if (!file || !fileExists(path)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::error_code whyUnreadable(const Path& path) {
  std::error_code failure;
  const std::filesystem::file_status status = std::filesystem::status(path, failure);
  // Comes before the test of failure, because status() sets that for a missing file too, which
  // does not count as unreadable here.
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (failure) return failure;
  if (std::filesystem::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {errno, std::generic_category()};
  close(file);
  return {};
}

bool writeFileAtomically(const Path& path, std::string_view content) {
  const std::error_code failure = tryWriteFileAtomically(path, content);
  if (failure) reportProblem("cannot write " + path.string() + ": " + failure.message());
  return !failure;
}

std::error_code tryWriteFileAtomically(const Path& path, std::string_view content) {
  const Path draft = draftOf(path);
  const bool replaced = writeToDisk(draft, content) && rename(draft.c_str(), path.c_str()) == 0;
  if (replaced && syncFolderOf(path)) return {};
  // errno is saved before unlink can overwrite it. After a failed folder sync the draft has
  // already become the file, so there is none to remove.
  const std::error_code failure(errno, std::generic_category());
  if (!replaced) unlink(draft.c_str());
  return failure;
}

void removeUnfinishedWrite(const Path& path) {
  unlink(draftOf(path).c_str());
}

std::error_code checkWritableFolder(const Path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) return failure;
  const Path trial = folder / ".sprout-can-write";
  // Goes through the same steps as a real write, so a folder that refuses the sync or the rename
  // is found out as well.
  failure = tryWriteFileAtomically(trial, "a trial write, removed at once\n");
  unlink(trial.c_str());
  return failure;
}

Path freeDamagedName(const Path& file, std::chrono::system_clock::time_point found) {
  const std::string name = fmt::format("{}{}{:%Y%m%d-%H%M%S}", file.string(), kDamagedMark,
                                       fmt::localtime(std::chrono::system_clock::to_time_t(found)));
  std::string free = name;
  std::error_code error;
  // Tries the plain name, then -2, -3 and so on. An error in exists() reads as false and ends the
  // search.
  for (int copy = 2; std::filesystem::exists(free, error); ++copy) free = fmt::format("{}-{}", name, copy);
  return free;
}

}  // namespace sprout
