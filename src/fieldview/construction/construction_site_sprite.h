#pragma once

#include "foundation/display/display_object_container.h"

namespace brumvale {

/// The fence, scaffolding and crane around a building that is being built or upgraded.
class ConstructionSiteSprite : public FSprite {
public:
    /// How far down, in display coordinates, `container` stands in the site.
    static constexpr double kContainerY = 24;

    /// Holds the object's picture, between the back and the front fence.
    FSpritePtr container;
};

} // namespace brumvale
