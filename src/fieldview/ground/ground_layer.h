#pragma once

#include "engine/render/drawable.h"

namespace brumvale {

/// The order in which the ground is drawn, all of it below the field. Whatever lies flat is finished before
/// anything stands on it, so that a shadow or a shore may reach into the next sector.
enum class GroundLayer { Base, Fringes, Markings, Trails, Water, Standing };

inline void PutOnLayer(engine::Drawable& drawable, GroundLayer layer) {
    const bool standing = layer == GroundLayer::Standing;
    drawable.SetSortLayer(standing ? engine::SortLayer::Terrain : engine::SortLayer::Background);
    drawable.SetSortOrder(standing ? 0 : static_cast<int>(layer));
}

} // namespace brumvale
