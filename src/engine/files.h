// Where the pack and the writable folder are, and safe reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprout {

using Path = std::filesystem::path;

// What a report of a damaged or missing file of the pack tells the user to do.
inline constexpr std::string_view kRemakeThePack = "./run makes the pack again";

struct Files {
  std::vector<Path> assetFolders;  // searched in order
  Path writableFolder;

  // The file behind an asset's name. An absolute path stands for itself.
  Path asset(const std::string& name) const;
  // The report that a file cannot be loaded: "cannot load the picture btn_exit.png". A file of the pack is
  // named as the pack names it, with the remedy, as ./run makes the pack again; any other by its path.
  std::string cannotLoad(std::string_view kind, const Path& file) const;
};

bool fileExists(const Path& path);
std::optional<std::string> readFile(const Path& path);

// At every moment the old or the new file is there, whole. Once it returns true, the new file outlasts a
// power cut. A failure is reported and leaves the old one, or the new one where only the folder's sync
// failed.
bool writeFileAtomically(const Path& path, std::string_view content);
// Removes what a write that was cut off, by a kill or a power cut, left beside the file.
void removeUnfinishedWrite(const Path& path);

}  // namespace sprout
