#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// The time left of a vehicle's trip, with what it costs to have it back at once in oil or in premium
/// currency. It hides itself for good once there is nothing left to speed up.
class VehicleSpeedupBlock : public engine::Component {
public:
    void Build();
    /// The vehicle may be null: the block then shows nothing new and ignores its buttons.
    void Initialize(const VehicleVOPtr& vehicle);
    void Refresh();

    void OnOilClick();
    void OnRealClick();
    void OnFrame() override { Refresh(); }

private:
    engine::Handle<engine::Label> _timerText;
    engine::Handle<ButtonWithPrice> _buttonOil;
    engine::Handle<ButtonWithPrice> _buttonReal;
    std::weak_ptr<VehicleVO> _vehicle;
};

} // namespace brumvale
