#include "ui/hud/counters/trip_timer.h"

#include "content/icons/asset_icon.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/hud/hud_kit.h"

namespace brumvale {

void TripTimer::Build() {
    using namespace kit;
    Element(node())
        .With<engine::Stack>()
        .Add(Pill(ItemIcon().Named("Vehicle").Into(_picture), Readout(130).Into(_timer)))
        .OnClick({this, &TripTimer::OnClick});
}

void TripTimer::OnClick() {
    // As a tap on the vehicle itself: its trip's pop-up opens over its garage.
    if (const VehicleVOPtr vehicle = _vehicle.lock()) {
        GameController::Current().OnVehicleClick(vehicle);
    }
}

void TripTimer::OnNewTrip(const VehicleVOPtr& vehicle) {
    _vehicle = vehicle;
    StopTasks();
    if (vehicle) {
        // The vehicle's own picture, so that a ship's or a helicopter's trip reads as theirs.
        _picture->Load(vehicle->libraryItem());
    }
    if (vehicle && node().activeInHierarchy()) {
        StartTask(SecondsTicker());
    } else {
        node().SetActive(false);
    }
}

void TripTimer::OnEnable() {
    if (!_vehicle.expired()) {
        StartTask(SecondsTicker());
    }
}

engine::Task TripTimer::SecondsTicker() {
    while (!_vehicle.expired() && _vehicle.lock()->timeLeft() > 0) {
        _timer->SetText(Utils::secondsLeftToHuman3(_vehicle.lock()->timeLeft()));
        co_await engine::Seconds(1.0f);
    }
    node().SetActive(false);
}

} // namespace brumvale
