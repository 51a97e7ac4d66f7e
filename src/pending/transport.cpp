// Drives, trips, passing traffic and the vehicles' pictures are not built yet: a vehicle that is bought is in
// its garage at once, and stays there.

#include "fieldview/popups/state_pop_up.h"
#include "gameplay/controller/game_controller.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "windows/inventory/warehouse.h"

namespace brumvale {

void TransportManager::StartBuyingDrive(const VehicleVOPtr& vehicle, const GameFieldObjectPtr&) {
    vehicle->isWaitingForPath = false;
    onBuyingVehicleArrivedFinish(vehicle);
}

void TransportManager::startDepartureActionForVehicle(VehicleVOPtr) {}
void TransportManager::startArrivingActionForVehicle(VehicleVOPtr) {}
void TransportManager::ResumeFlights() {}

void TransportManager::UpdateLights() {}
void TransportManager::CreateTraffic() {}
void TransportManager::UpdateTraffic() {}
void TransportManager::OnTrafficRoadAdded(int, int) {}
void TransportManager::OnTrafficRoadRemoved(int, int) {}
void TransportManager::DismissGuestShips() {}

VehicleSpritePtr VehicleSprite::Create(const VehicleVOPtr& vehicle) {
    return std::make_shared<VehicleSprite>(vehicle, Direction::SW);
}
void VehicleSprite::setHighlighted(bool) {}
void VehicleSprite::OnAddedToRoad() {}
void VehicleSprite::kill() {
    removeFromParent();
}
void VehicleSprite::UpdateLights() {}
float VehicleSprite::ArrowOffsetX() const {
    return 0;
}
float VehicleSprite::ArrowOffsetY() const {
    return 0;
}
engine::Vec3 VehicleSprite::HelpArrowPosition() const {
    return {};
}
// The bubble is the sprite's only StatePopUp child, so that the tap on a vehicle can be played through.
namespace {
StatePopUp* BubbleOf(const VehicleSprite& sprite) {
    for (const DisplayObjectPtr& child : sprite.children()) {
        if (auto* bubble = dynamic_cast<StatePopUp*>(child.get())) {
            return bubble;
        }
    }
    return nullptr;
}
} // namespace

void VehicleSprite::removeStatePopUp() {
    setStatePopUp(StatePopUp::ICON_NONE, StatePopUp::BG_NONE);
}
void VehicleSprite::SetStatePopupVisible(bool visible) {
    if (StatePopUp* bubble = BubbleOf(*this)) {
        bubble->setVisible(visible);
    }
}
void VehicleSprite::setStatePopUpProgress(double progress) {
    if (StatePopUp* bubble = BubbleOf(*this)) {
        bubble->setProgress(std::clamp(progress, 0.0, 1.0));
    }
}
double VehicleSprite::getStatePopUpProgress() const {
    const StatePopUp* bubble = BubbleOf(*this);
    return bubble ? bubble->progress() : 0;
}
void VehicleSprite::setStatePopUp(int icon, int bg, bool filler, std::string_view product,
                                  std::string_view playerUid) {
    StatePopUp* shown = BubbleOf(*this);
    if (shown && shown->icon() == icon && shown->Background() == bg && shown->product() == product &&
        shown->playerUid() == playerUid) {
        return;
    }
    if (shown) {
        shown->kill();
    }
    if (icon != StatePopUp::ICON_NONE) {
        addChild(std::make_shared<StatePopUp>(icon, bg, filler, product, playerUid, false));
    }
}
void VehicleSprite::flipStatePopUp() {
    if (StatePopUp* bubble = BubbleOf(*this)) {
        bubble->animationFlip();
    }
}
void VehicleSprite::statePopUpRestore() {
    if (StatePopUp* bubble = BubbleOf(*this)) {
        bubble->restore();
    }
}
void VehicleSprite::setDirection(int direction) {
    _direction = direction;
}

bool CanSendGoods() {
    return false;
}

} // namespace brumvale
