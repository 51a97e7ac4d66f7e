#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/widgets/fwd.h"
#include "fieldview/effects/effect_factory_item.h"

#include <string>

namespace brumvale {

namespace engine {
class Animator;
}

/// A line such as "+3 Wheat" that rises from where something was gained or spent.
class FlyingBonusText : public EffectFactoryItem {
public:
    FlyingBonusText() : EffectFactoryItem(kUntilReturned) {}

    /// The item may be null. Later lines of a batch, by `idx`, rise more slowly.
    void StartFly(const LibraryItemPtr& item, int value, int idx);
    /// In canvas units.
    float PreferredHeight() const;
    /// Slides the line sideways within the effect, which stays where it was put, so that it rises whole on
    /// a screen `screenWidth` pixels wide.
    void KeepOnScreen(float screenWidth);
    /// Where its text is drawn at full size, in screen pixels, as it would be without standing aside.
    engine::Rect LineOnScreen();
    /// What the line will sweep over from there on its way up.
    engine::Rect PathOnScreen();
    /// Where the middle of that was as the line set off.
    engine::Vec2 StartOnScreen();
    /// Moves the line that many screen pixels away from its way up, within the effect: at once when it has
    /// only just set off, and smoothly once it is seen.
    void StandAside(engine::Vec2 aside);
    /// Where it was last told to stand.
    engine::Vec2 asideTarget() const { return _asideTarget; }

    /// Whether it rose from the field rather than from a window, which a window that opens over it hides.
    bool overField() const { return _overField; }
    void SetOverField(bool overField) { _overField = overField; }
    /// Sets it on a dark plate, as a line that rises from a window needs, so that it stands out above the
    /// window rather than reading as one of its texts. Call it after StartFly.
    void SetOnPlate(bool onPlate);
    /// Fades away at once.
    void GiveWay();
    bool givingWay() const { return _givingWay; }

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;

private:
    void OnAnimationFinish() { Finish(); }
    /// Sends off the lines about the same item nearby, or a sweep over a field would pile them up unreadably.
    void HurryEarlierLines();
    float PixelsPerUnit();
    void ApplyOffset();

    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Image> _plate;
    engine::Handle<engine::Animator> _animator;
    std::string _itemId;
    bool _overField = false;
    bool _givingWay = false;
    /// In canvas units, to keep it on the screen.
    float _slide = 0.0f;
    /// In screen pixels, to keep it clear of other lines.
    engine::Vec2 _aside{0.0f};
    engine::Vec2 _asideTarget{0.0f};
    bool _seen = false;
};

} // namespace brumvale
