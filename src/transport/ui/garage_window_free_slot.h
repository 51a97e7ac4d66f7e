#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/cache.h"
#include "ui/fwd.h"

namespace brumvale {

/// A free place in the garage window, which offers to buy a vehicle.
class GarageWindowFreeSlot : public engine::Component, public IReturnToCacheHandler {
public:
    engine::Signal<> BuyVehicleClick;

    void Build();
    void OnBuyVehicleClick();
    /// Forgets every listener of the last use.
    void OnReturnToCache() override { BuyVehicleClick = {}; }

private:
    engine::Handle<ButtonWithText> _buttonBuyVehicle;
    engine::Handle<engine::Label> _buyVehicleText;
};

} // namespace brumvale
