#pragma once

#include "content/fwd.h"
#include "engine/render/fwd.h"
#include "foundation/geometry/point.h"

namespace brumvale {

/// Where the middle of an item's picture goes, in display coordinates from the corner of its footprint.
Point PicturePosition(const LibraryItemFieldData& footprint, const engine::Sprite* picture);

} // namespace brumvale
