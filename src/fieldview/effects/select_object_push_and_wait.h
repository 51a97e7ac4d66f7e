#pragma once

#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

/// The ring on the interface that fills while the player presses and holds a field object.
class SelectObjectPushAndWait : public EffectFactoryItem {
public:
    SelectObjectPushAndWait() : EffectFactoryItem(kUntilReturned) {}

    void Show();

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;
};

} // namespace brumvale
