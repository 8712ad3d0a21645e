// The pictures of the handwriting: one a saved character, in the writable folder, named by its row of the
// record store.
#pragma once

#include <optional>

#include "cards/sqlite_manager.h"
#include "engine/files.h"

namespace sprout {

// Named for the time and a random number, counted on until the name is free, so that no earlier picture is
// overwritten.
Path freePicturePath();

// Where a character's picture is now. A row keeps the whole path at the time of the save; when the data
// folder has moved since, the picture is found under its name in the folder in use. Nothing, reported,
// when it is in neither place.
std::optional<Path> findPicture(const Path& stored);

// Removes the pictures, and the drafts of pictures, that a save left without a row, when it was cut off
// between the two. Only where the open store names every picture of the folder.
void removeLeftoverPictures(SqliteManager& store);

}  // namespace sprout
