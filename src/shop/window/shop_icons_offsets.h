#pragma once

#include "engine/core/math.h"
#include "foundation/core/singleton.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Corrections for the pictures that do not sit well on a card by themselves. None of ours needs one.
class IconsOffsets {
public:
    struct Offset {
        std::string id;
        engine::Vec2 offset{0.0f};
        engine::Vec2 scale{1.0f};
    };

    /// Null for an item without a row.
    const Offset* GetOffsetForId(std::string_view id) const {
        const auto row = std::ranges::find(Offsets, id, &Offset::id);
        return row == Offsets.end() ? nullptr : &*row;
    }

    std::vector<Offset> Offsets;
};

class ShopIconsOffsets : public Singleton<ShopIconsOffsets>, public IconsOffsets {};
/// The same for the cards of the level-up window.
class NewLevelIconsOffsets : public Singleton<NewLevelIconsOffsets>, public IconsOffsets {};

} // namespace brumvale
