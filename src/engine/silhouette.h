// Where a picture shows anything.
#pragma once

#include <optional>
#include <vector>

#include "engine/image.h"

namespace sprout {

// A convex shape of at most eight corners that holds every pixel of a picture that shows anything, and
// the clear pixels around them that filtering reads: the picture's rectangle with its corners cut off at
// 45 degrees. Corners go round in turn, in shares of the picture's width and height from its top left.
using Silhouette = std::vector<Vec2>;

// None where the silhouette saves little of the picture's rectangle, or the picture is small.
std::optional<Silhouette> silhouetteOf(const Image& image);

}  // namespace sprout
