#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "transport/fwd.h"

#include <memory>

namespace brumvale {

class AssetIcon;

/// Counts down the time that a vehicle's trip has left; a tap on it shows that trip.
class TripTimer : public engine::Component {
public:
    void Build();
    /// Without a vehicle, or while it is hidden, it stops and hides.
    void OnNewTrip(const VehicleVOPtr& vehicle);

    void OnEnable() override;

private:
    void OnClick();
    engine::Task SecondsTicker();

    engine::Handle<AssetIcon> _picture;
    engine::Handle<engine::Label> _timer;
    std::weak_ptr<VehicleVO> _vehicle;
};

} // namespace brumvale
