#pragma once

#include "field/fwd.h"
#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

/// The bubble over a growing crop that tells the time left.
class FloatingTimer : public EffectFactoryItem {
public:
    /// The timer that is up for the crop, or null.
    static FloatingTimer* GetShown(const GameFieldObjectPtr& crop);

    void Show(const GameFieldObjectPtr& crop);
    /// Seconds for which it stays up beyond its usual time.
    float extraDuration() const;
    void AddDuration(float seconds);
};

} // namespace brumvale
