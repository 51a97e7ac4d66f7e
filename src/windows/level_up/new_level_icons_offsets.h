#pragma once

#include "engine/core/math.h"
#include "foundation/core/singleton.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Corrections for pictures that do not sit well on a level-up card once they have been fitted to it.
class NewLevelIconsOffsets : public Singleton<NewLevelIconsOffsets> {
public:
    struct Offset {
        std::string id;
        engine::Vec2 offset{0.0f};
        engine::Vec2 scale{1.0f};
    };

    /// Null for an item that needs none.
    const Offset* GetOffsetForId(std::string_view id) const {
        const auto found = std::ranges::find(Offsets, id, &Offset::id);
        return found == Offsets.end() ? nullptr : &*found;
    }

    std::vector<Offset> Offsets;
};

} // namespace brumvale
