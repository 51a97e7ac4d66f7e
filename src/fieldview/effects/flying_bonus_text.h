#pragma once

#include "content/fwd.h"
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

    /// Whether it rose from the field rather than from a window, which a window that opens over it hides.
    bool overField() const { return _overField; }
    void SetOverField(bool overField) { _overField = overField; }
    /// Fades away at once.
    void GiveWay();

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;

private:
    void OnAnimationFinish() { Finish(); }
    /// Sends off the lines about the same item nearby, or a sweep over a field would pile them up unreadably.
    void HurryEarlierLines();

    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Animator> _animator;
    std::string _itemId;
    bool _overField = false;
};

} // namespace brumvale
