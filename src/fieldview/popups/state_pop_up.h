#pragma once

#include "foundation/display/display_object_container.h"

#include <string>
#include <string_view>

namespace brumvale {

/// The bubble over an object or a vehicle that says what it needs or offers.
class StatePopUp : public FSprite {
public:
    static constexpr int BG_NONE = 0;
    static constexpr int BG_YELLOW = 1;
    static constexpr int BG_RED = 2;
    static constexpr int BG_BLUE = 3;
    static constexpr int BG_BROWN = 4;

    static constexpr int ICON_NONE = 0;
    static constexpr int ICON_COLLECT = 1;
    static constexpr int ICON_DIG = 2;
    static constexpr int ICON_ENERGY = 3;
    static constexpr int ICON_FUEL = 4;
    static constexpr int ICON_IDLE = 5;
    static constexpr int ICON_LOAD = 6;
    static constexpr int ICON_OPEN = 7;
    static constexpr int ICON_PEOPLES = 8;
    static constexpr int ICON_ROAD = 9;
    static constexpr int ICON_UPGRADE = 10;
    static constexpr int ICON_EXCLAMATION_MARK = 11;
    static constexpr int ICON_PERCENTS = 12;
    static constexpr int ICON_WAREHOUSE = 14;
    static constexpr int ICON_CAR = 15;
    /// Shows its product alone, and gives way to a mission's marker.
    static constexpr int ICON_REFILL = 16;
    static constexpr int ICON_COMPLETE = 17;
    static constexpr int ICON_DAILYBONUS = 18;

    /// `product` is an item id and `playerUid` a friend; either may be empty.
    StatePopUp(int icon, int bg, bool filler, std::string_view product, std::string_view playerUid,
               bool stroke);

    int icon() const { return _icon; }
    int Background() const { return _background; }
    const std::string& product() const { return _product; }
    const std::string& playerUid() const { return _playerUid; }

    /// How far its animation has come; a collection waits for 1.
    double progress() const;
    void animationUnfolding(bool swapLayers = false);
    void animationFlip() { animationUnfolding(true); }
    /// Returns to its resting face.
    void restore();
    /// Drops its pictures and leaves its parent.
    void kill();

private:
    int _icon;
    int _background;
    std::string _product;
    std::string _playerUid;
};

} // namespace brumvale
