// Where a picture shows anything.
#pragma once

#include <optional>
#include <vector>

#include "engine/image.h"

namespace sprout {

// A shape that holds every pixel of a picture that shows anything, and the clear pixels around them that
// filtering reads, drawn as a fan of triangles from its first corner to each two next ones. It is the
// picture's rectangle with its corners cut off at 45 degrees, or, where that costs less to paint, a star
// about the picture's centre that follows rays and lobes. Corners are in shares of the picture's width and
// height from its top left.
using Silhouette = std::vector<Vec2>;

// None where the silhouette saves little of painting the picture's rectangle, or the picture is small.
std::optional<Silhouette> silhouetteOf(const Image& image);

}  // namespace sprout
