#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// The safe on the home HUD.
class SafeHudElement : public engine::Component {
public:
    void SetSafeValue(int amount);
    /// Where the safe's rewards land.
    engine::Node& GetBonusTarget();
};

} // namespace brumvale
