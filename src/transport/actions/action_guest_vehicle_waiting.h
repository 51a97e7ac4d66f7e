#pragma once

#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

/// A guest standing on its road with a bubble until the player taps it, or until it tires of waiting. The tap
/// pauses it while it is handled, and finishes it once the bonus is collected.
class ActionGuestVehicleWaiting : public Action {
public:
    /// Updates that a guest waits for a tap.
    static constexpr int kDelay = 600;

    explicit ActionGuestVehicleWaiting(VehicleVOPtr vehicle);

    void onActionStart() override;
    void onActionPause() override {}
    void onActionUpdate() override;
    void onActionCanceled() override { Leave(); }
    void onActionFinish() override { Leave(); }
    void onActionKilled() override;

    int delay() const { return _delay; }

private:
    void Announce() const;
    /// Takes the bubble away and lets go of the vehicle.
    void Leave();

    VehicleVOPtr _vehicle;
    int _delay = kDelay;
    bool _autoCollected = false;
};

} // namespace brumvale
