// Where the pack and the writable folder are, and safe reading and writing.
#pragma once

#include <chrono>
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
  std::string cannotLoadAsset(std::string_view kind, const std::string& name) const {
    return cannotLoad(kind, asset(name));
  }
};

bool fileExists(const Path& path);
// What a folder holds, or what could be read of it.
std::vector<Path> filesIn(const Path& folder);
std::optional<std::string> readFile(const Path& path);
// What keeps a file that is there from being read, if anything does.
std::error_code whyUnreadable(const Path& path);

// At every moment the old or the new file is there, whole. Once it returns true, the new file outlasts a
// power cut. A failure is reported and leaves the old one, or the new one where only the folder's sync
// failed.
bool writeFileAtomically(const Path& path, std::string_view content);
// The same without a report: what stopped it, if anything did.
std::error_code tryWriteFileAtomically(const Path& path, std::string_view content);
// Removes what a write that was cut off, by a kill or a power cut, left beside the file.
void removeUnfinishedWrite(const Path& path);

// Makes the folder if need be, and writes and removes a small file in it: what stops that, if anything does.
std::error_code checkWritableFolder(const Path& folder);

// What the name of a write under way adds to the file's name, until the write is whole and takes its place.
inline constexpr std::string_view kDraftMark = ".new";
// What the name of a damaged file's copy adds to the file's name, before the time.
inline constexpr std::string_view kDamagedMark = ".damaged-";
// The name under which a damaged file is kept beside itself, for the local time at which the damage was
// found: "settings.txt.damaged-20240305-090700", or with "-2" and on where that is taken.
Path freeDamagedName(const Path& file, std::chrono::system_clock::time_point found);

}  // namespace sprout
