#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/problems.h"

namespace sprout {
namespace {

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

Path draftOf(const Path& path) {
  return path.string() + ".new";
}

}  // namespace

Path Files::asset(const std::string& name) const {
  for (const Path& folder : assetFolders) {
    if (fileExists(folder / name)) return folder / name;
  }
  return assetFolders.back() / name;
}

std::string Files::cannotLoad(std::string_view kind, const Path& file) const {
  const std::string what = "cannot load the " + std::string(kind) + ' ';
  for (const Path& folder : assetFolders) {
    const Path name = file.lexically_relative(folder);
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

std::optional<std::string> readFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || !fileExists(path)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

bool writeFileAtomically(const Path& path, std::string_view content) {
  const Path draft = draftOf(path);
  const bool replaced = writeToDisk(draft, content) && rename(draft.c_str(), path.c_str()) == 0;
  if (replaced && syncFolderOf(path)) return true;
  reportProblem("cannot write " + path.string() + ": " + std::strerror(errno));
  if (!replaced) unlink(draft.c_str());
  return false;
}

void removeUnfinishedWrite(const Path& path) {
  unlink(draftOf(path).c_str());
}

}  // namespace sprout
