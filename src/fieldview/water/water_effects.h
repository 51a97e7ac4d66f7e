#pragma once

#include "field/fwd.h"
#include "fieldview/fwd.h"
#include "fieldview/water/surf_animation.h"

#include <deque>
#include <map>

namespace brumvale {

/// The waves and the surf of the ground's sectors, and the wakes of ships. All surf keeps to one beat: on
/// each, the oldest surf of every group that is shown starts again.
class WaterEffects {
public:
    /// The beat, in seconds.
    static constexpr float surfAnimationPeriod = 3.3333f;
    /// The names of a sector's two nodes.
    static constexpr const char* WAVES = "waves";
    static constexpr const char* SURF = "surf";

    /// What these two add is hidden until TryActivateOnSector. A clip without any shore adds nothing.
    void AddSurfAnimationToSector(GameGroundSector& sector, const SurfClip& clip, int count);
    static void AddWavesAnimationToSector(GameGroundSector& sector);
    /// May be null.
    static engine::Node* FindWavesAtSector(const GameGroundSector& sector);

    /// Each does nothing when it is so already.
    void TryActivateOnSector(const GameGroundSector& sector);
    void TryDeactivateOnSector(const GameGroundSector& sector);

    /// Does nothing when the ship has a wake.
    void TryAddNewTrailTo(const FieldVehiclePtr& ship, engine::Node& trailsFolder);

    /// Once a frame.
    void Update();

private:
    using SurfQueue = std::deque<engine::Handle<SurfAnimation>>;

    void StartInStep(const SurfQueue& group) const;

    /// By sector: all groups in their order of making, and those that are shown with the next to restart
    /// first.
    std::map<Cell, std::vector<SurfQueue>> _surfGroups;
    std::map<Cell, std::vector<SurfQueue>> _activeSurfs;
    /// Seconds since the last beat.
    float _syncTime = 0.0f;
    std::map<std::weak_ptr<FieldVehicle>, engine::Handle<WaterTransportTrail>, std::owner_less<>>
        _activeWaterTransport;
};

} // namespace brumvale
