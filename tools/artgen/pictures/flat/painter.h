#pragma once

#include "artgen/pictures/flat/bitmap.h"
#include "artgen/pictures/language/node.h"

namespace brumvale::artgen {

/// Paints the flat children of `parent` on a new bitmap of `size` units, with `scale` pixels to the unit.
Bitmap Paint(const Node& parent, glm::vec2 size, float scale);

} // namespace brumvale::artgen
