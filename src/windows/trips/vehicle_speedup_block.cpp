/*
 * Shows the time left of a vehicle's trip and sells its early return for oil or for premium
 * currency. Initialize sets the vehicle, and Refresh, run on each frame, copies the time and both
 * prices from it. The click handlers trust nothing shown on the buttons: they lock the vehicle and
 * read the price again before they ask the game controller.
 */
#include "windows/trips/vehicle_speedup_block.h"

#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/target_checker.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/target_type.h"
#include "windows/trips/oil_check.h"

#include <cmath>

namespace brumvale {

void VehicleSpeedupBlock::Build() {
    using namespace kit;
    using Self = VehicleSpeedupBlock;
    MountRow(node(), Row(Stat("icons/time").Into(_timerText),
                         PriceButton({}, Tone::Gold, {this, &Self::OnOilClick}, skin::kOilIcon)
                             .Named("SpeedupForOilButton")
                             .Into(_buttonOil),
                         PriceButton({}, Tone::Gold, {this, &Self::OnRealClick})
                             .Named("SpeedupForMoneyButton")
                             .Into(_buttonReal))
                         .Gap(skin::kSmallGap));
}

void VehicleSpeedupBlock::Initialize(const VehicleVOPtr& vehicle) {
    _vehicle = vehicle;
    // Without a vehicle there is no time to show and nothing to pay for.
    node().SetActive(vehicle != nullptr);
    Refresh();
}

void VehicleSpeedupBlock::Refresh() {
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (!vehicle) {
        return;
    }
    // Checked before the texts are written, so neither a finished trip nor one already sped up
    // gets a new price.
    if (vehicle->timeLeft() <= 0 || vehicle->speedupUsed()) {
        node().SetActive(false);
        return;
    }
    // Rounded down: 59.9 seconds count as 59, and the last part of a second as 0.
    _timerText->SetText(Utils::secondsLeftToHuman(std::floor(vehicle->timeLeft())));
    _buttonOil->SetPrice(vehicle->speedUpPriceOil());
    _buttonReal->SetPrice(vehicle->speedUpPriceMoney());
}

void VehicleSpeedupBlock::OnRealClick() {
    AudioManager::PlayClick();
    const VehicleVOPtr vehicle = _vehicle.lock();
    // The null check has to stay first, as the price is read from the vehicle. A price of 0 means
    // that there is nothing to buy.
    if (!vehicle || vehicle->speedUpPriceMoney() == 0 ||
        !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::SpeedupForMoneyButton)) {
        return;
    }
    GameController::Current().vehicleSpeedUpForMoney(vehicle);
}

void VehicleSpeedupBlock::OnOilClick() {
    AudioManager::PlayClick();
    const VehicleVOPtr vehicle = _vehicle.lock();
    // A missing vehicle gives the price 0, so the one test below covers both cases.
    const int price = vehicle ? vehicle->speedUpPriceOil() : 0;
    if (price == 0 || !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::SpeedupForOilButton) ||
        !HasOilOrOffersRefill(price, static_cast<std::uint32_t>(price), &_buttonOil->node(),
                              {this, &VehicleSpeedupBlock::OnOilClick})) {
        return;
    }
    GameController::Current().vehicleSpeedUpForOil(vehicle);
}

} // namespace brumvale
