#pragma once

#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

/// A tap on a vehicle, once the tap has been let through: fuels it, loads it or collects its reward,
/// whichever it waits for, or collects what a waiting guest brings. Taps run one at a time on the use queue.
/// Each step goes on once the vehicle's bubble has turned over; a collected vehicle then fades into its
/// garage. A cancel after the first update steps the vehicle back to where it waited.
class ActionUseVehicle : public Action {
public:
    /// Updates over which a collected vehicle fades out.
    static constexpr int FADE_FRAMES = 30;

    /// With `autoClick` the bubble is turned over again as the action starts.
    explicit ActionUseVehicle(VehicleVOPtr vehicle, bool autoClick = false);

    void onActionInit() override;
    void onActionStart() override;
    void onActionUpdate() override;
    void onActionCanceled() override;
    void onActionFinish() override;
    void onActionKilled() override;

private:
    /// The guest's wait for the player, which this tap ends; null for any other vehicle.
    ActionPtr GuestWaitingStep() const;
    /// Queues the explanation of what the player lacks, behind the taps already waiting.
    void startActionUseWarning();
    /// Sets aside what the step needs, or else warns and cancels.
    void StartFuelling(VehicleVO& vehicle);
    void StartLoading(VehicleVO& vehicle);
    /// True once the vehicle is gone from its road.
    bool FadeOut(VehicleVO& vehicle);

    VehicleVOPtr _vehicle;
    bool _autoClick;
    bool _updating = false;
};

} // namespace brumvale
