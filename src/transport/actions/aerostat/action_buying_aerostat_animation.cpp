/*
 * Plays the arrival of a new aerostat as a single linear step from the high point over the station
 * down to the ground. The start claims the vehicle through activeAction and puts it in the
 * returning state; the finish releases it, celebrates and tells the manager that it has arrived.
 */
#include "transport/actions/aerostat/action_buying_aerostat_animation.h"

#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "transport/actions/aerostat/action_linear_move_aerostat_animation.h"
#include "transport/actions/aerostat/action_on_duty_aerostat_animation.h"
#include "transport/actions/drive_effects.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/aerostat_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionBuyingAerostatAnimation::ActionBuyingAerostatAnimation(VehicleVOPtr vehicle, engine::Vec3 isoPoint)
    : _vehicle(std::move(vehicle)), _isoPoint(isoPoint.x, isoPoint.y) {}

void ActionBuyingAerostatAnimation::onActionStart() {
    auto* sprite = dynamic_cast<AerostatSprite*>(_vehicle->vehicleSprite().get());
    if (sprite) {
        sprite->SetInFlight(true);
        // The descent is shown, over the station, before the station takes it in.
        sprite->MoveToAir();
    }
    _vehicle->activeAction = shared_from_this();
    _vehicle->setState(VehicleVO::STATE_ANIMATING_RETURN);
    _vehicle->isWaitingForPath = false;
    if (const auto camera = Game::Facade::GetCameraController()) {
        // The camera is given ToWorld coordinates, while the sprite is placed by the
        // ToWorldInverted points that PointsOver returns.
        camera->SmoothLookAt(IsoMath::ToWorld(engine::Vec3(_isoPoint, 0)));
    }
    const auto points = ActionOnDutyAerostatAnimation::PointsOver(_isoPoint);
    // The descent sets no position before its first update, so the sprite is put at the top here.
    if (sprite) {
        sprite->setX(points.high.x);
        sprite->setY(points.high.y);
    }
    addAction(std::make_shared<ActionLinearMoveAerostatAnimation>(_vehicle, points.high, points.ground,
                                                                  kDescentSeconds));
    ComplexAction::onActionStart();
}

void ActionBuyingAerostatAnimation::onActionFinish() {
    // The copy keeps the vehicle usable to the end, even if a call below kills this action and
    // clears _vehicle.
    const VehicleVOPtr vehicle = _vehicle;
    if (!vehicle) {
        return;
    }
    if (auto* sprite = dynamic_cast<AerostatSprite*>(vehicle->vehicleSprite().get())) {
        sprite->SetInFlight(false);
    }
    // Released before the manager is told, so that the arrival finds the vehicle with no action on
    // it.
    vehicle->activeAction = nullptr;
    TransportManager* manager = TransportManager::instance();
    if (manager) {
        DriveEffects::CelebrateNewVehicle(*manager, vehicle);
        manager->onBuyingVehicleArrivedFinish(vehicle);
    }
}

void ActionBuyingAerostatAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _vehicle = nullptr;
}

} // namespace brumvale
