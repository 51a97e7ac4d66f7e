#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace brumvale {

/// Tints the sprite view on its node with a named colour, alpha included.
class Outline2D : public engine::Component {
public:
    /// "green", "red", "white", "yellow", "blue", "cyan", "darkgreen", "grey", "black" or the see-through
    /// "ablack"; any other name is ignored.
    void ChangeMainColor(std::string_view name);
    /// Back to the neutral tint.
    void Kill() { ChangeMainColor("white"); }
};

} // namespace brumvale
