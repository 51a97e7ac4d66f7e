#pragma once

#include "engine/core/signal.h"
#include "foundation/display/display_object_container.h"

#include <string>
#include <string_view>

namespace brumvale {

class EffectFactoryItem;

/// The bubble over an object or a vehicle that says what it needs or offers. It is never changed: another
/// state gets another bubble.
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

    /// From the bubble's origin to its middle, in display coordinates.
    static constexpr int OFFSET_X = -23;
    static constexpr int OFFSET_Y = -28;
    /// The node that holds the pictures, for animations to turn and scale.
    static constexpr const char* kFacePath = "Body/Face";

    /// `product` is an item id and `playerUid` a friend; either may be empty.
    StatePopUp(int icon, int bg, bool filler, std::string_view product, std::string_view playerUid,
               bool stroke);
    ~StatePopUp() override;

    /// New pictures. An unknown number is logged and gives null.
    static DisplayObjectPtr getBackgroundSprite(int bg);
    static DisplayObjectPtr getIconSprite(int icon);

    int icon() const { return _icon; }
    int Background() const { return _background; }
    const std::string& product() const { return _product; }
    const std::string& playerUid() const { return _playerUid; }

    /// How far its animation has come; a collection waits for 1.
    double progress() const { return _progress; }
    void setProgress(double progress) { _progress = progress; }
    bool flipped() const { return _fliped; }
    /// Flips the bubble; its progress is full at once.
    void animationUnfolding(bool swapLayers = false);
    void animationFlip() { animationUnfolding(true); }
    /// Returns to its resting face.
    void restore();
    /// Drops its pictures and leaves its parent.
    void kill();

    void setVisible(bool visible) override;
    /// Takes only the pop-up material, so that it stays bright at night.
    void SetMaterial(const engine::MaterialPtr& material) override;

private:
    void AddPart(const DisplayObjectPtr& part, engine::Vec2 position, double scale = 1);
    void AddAvatar();
    void AddNeighbourPortrait();
    void AddFaceWithoutPicture();
    void AddProduct();
    void Trigger(const char* trigger);
    void onComplete();
    void ReturnHighlight();

    int _icon;
    int _background;
    std::string _product;
    std::string _playerUid;
    double _progress = 0;
    bool _fliped = false;
    /// Null after kill.
    FSpritePtr _face;
    engine::Handle<EffectFactoryItem> _hilightEffect;
};

/// Add it to a bubble's node to be told when the flip of a collection begins and ends.
class StatePopUpCollectAnimationHandler : public engine::Component {
public:
    void OnAnimationStart() { OnStart.Emit(); }
    void OnAnimationFinish() { OnFinish.Emit(); }

    engine::Signal<> OnStart;
    engine::Signal<> OnFinish;
};

} // namespace brumvale
