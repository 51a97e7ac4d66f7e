#pragma once

#include "engine/core/handle.h"
#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "transport/fwd.h"

namespace brumvale {

/// A passing car's drive along searched paths: from one road to another, by way of none or one random road
/// between. It fades in on the first leg and out on the last, and goes back to the traffic's pool at the end.
/// The traffic wanders instead; this route is there for whoever wants a car to pass from one place to
/// another.
class ActionNPCTransitVehicleAnimation : public ComplexAction {
public:
    ActionNPCTransitVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle,
                                     GameFieldObjectPtr startRoad, GameFieldObjectPtr finishRoad);

    void onActionStart() override;
    void onActionFinish() override;
    void onActionKilled() override;

private:
    /// Null once the session that started the drive has ended.
    engine::Handle<TransportManager> _transportManager;
    VehicleVOPtr _vehicle;
    GameFieldObjectPtr _startRoad;
    GameFieldObjectPtr _finishRoad;
};

} // namespace brumvale
