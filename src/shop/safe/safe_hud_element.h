#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brumvale {

class PriceElement;

/// The safe on the home HUD: what it holds, and where the cash found for it lands. The HUD makes it a button
/// that opens the safe's window.
class SafeHudElement : public engine::Component {
public:
    void Build();
    void SetSafeValue(int amount);
    /// Where the safe's rewards land.
    engine::Node& GetBonusTarget();

private:
    engine::Handle<PriceElement> _priceElement;
    engine::Handle<engine::Node> _bonusTarget;
};

} // namespace brumvale
