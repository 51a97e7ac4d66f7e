#pragma once

#include "artgen/pictures/output/sprite.h"

namespace brumvale::artgen {

/// Lays the sprites out on grass, each above its name, with `zoom` pixels per logical pixel.
Bitmap DrawContactSheet(const std::vector<Sprite>& sprites, float zoom);

} // namespace brumvale::artgen
