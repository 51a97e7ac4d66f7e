/*
 * Draws a vehicle on the field and keeps what hangs on it: the picture for its direction, the
 * headlights at night and the state pop-up. Create picks the class and gives the first direction
 * and material. A turn replaces the picture and sets directionChanged; OnAddedToRoad then fits the
 * new picture with a ship's rocking or brings the lights into line. The vehicle may be null, as it
 * is after kill, so methods check it before use.
 */
#include "transport/vehicles/vehicle_sprite.h"

#include "content/catalogue/library_item.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "field/object/game_field_object.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/daylight/object_concealer.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/core/game.h"
#include "transport/actions/action_guest_vehicle_waiting.h"
#include "transport/vehicles/aerostat_sprite.h"
#include "transport/vehicles/vehicle_3d_sprite.h"
#include "transport/vehicles/vehicle_lights.h"
#include "transport/vehicles/vehicle_sprite_direction.h"
#include "transport/vehicles/vehicle_vo.h"

#include <utility>

namespace brumvale {

namespace {

/// How a ship rocks: the bigger, the slower.
constexpr float kFloatingBaseSpeed = 1.2f;
// A ship of size 7 rocks at speed 0.5, one of size 1 at 1.1.
constexpr float kFloatingSpeedPerSize = 0.1f;
constexpr float kFloatingPhaseRange = 0.99f;

// An id that is not listed counts as the smallest size, 1.
int ShipSize(std::string_view id) {
    if (id == "sea_tanker_1") {
        return 7;
    }
    if (id == "blue_yacht") {
        return 5;
    }
    return id == "fishing_smack" ? 3 : 1;
}

// A direction that is not set is treated as SW.
Point ReferenceOffset(int direction) {
    switch (direction) {
    case Direction::NE:
        return VehicleSprite::OFFSET_DIR_NE;
    case Direction::NW:
        return VehicleSprite::OFFSET_DIR_NW;
    case Direction::SE:
        return VehicleSprite::OFFSET_DIR_SE;
    default:
        return VehicleSprite::OFFSET_DIR_SW;
    }
}

// Ships and aircraft carry no headlights.
bool HasLights(int garageType) {
    return garageType != GarageType::PORT && !GarageType::IsAirVehicle(garageType);
}

} // namespace

VehicleSpritePtr VehicleSprite::Create(const VehicleVOPtr& vehicle) {
    VehicleSpritePtr sprite;
    switch (vehicle->garageType()) {
    case GarageType::HELIPAD:
        sprite = std::make_shared<Vehicle3dSprite>(vehicle);
        break;
    case GarageType::AEROSTAT:
        sprite = std::make_shared<AerostatSprite>(vehicle);
        break;
    default:
        sprite = std::make_shared<VehicleSprite>(vehicle);
        break;
    }
    // Set here and not in the constructor, because setDirection calls the virtual PictureUrl, and
    // during construction the call would not reach the subclass.
    sprite->setDirection(Direction::SW);
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        sprite->SetMaterial(materials->GameFieldObjectMaterial());
    }
    return sprite;
}

VehicleSprite::VehicleSprite(const VehicleVOPtr& vehicle) : _vehicle(vehicle) {}

VehicleSprite::~VehicleSprite() = default;

// Does nothing for the direction already shown, so the picture and its animation carry on
// undisturbed.
void VehicleSprite::setDirection(int direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    killOldSprite();
    _assetSprite = std::make_shared<VehicleSpriteDirection>(PictureUrl(direction));
    addChild(_assetSprite);
    directionChanged = true;
}

// Gives no picture when the vehicle is gone, or when its item is missing or has no car data.
std::optional<std::string> VehicleSprite::PictureUrl(int direction) const {
    const VehicleVOPtr owner = vehicle();
    const LibraryItemPtr& item = owner ? owner->libraryItem() : nullptr;
    return item && item->carData ? item->carData->getUrlByDirection(direction) : std::nullopt;
}

void VehicleSprite::killOldSprite() {
    // The member is emptied before the old picture is killed, so nothing can reach it through the
    // sprite meanwhile.
    if (const auto old = std::exchange(_assetSprite, nullptr)) {
        old->kill();
    }
}

void VehicleSprite::OnAddedToRoad() {
    const VehicleVOPtr owner = vehicle();
    // Needed once per turn, since a turn makes a new picture node and the rocking animator sits on
    // that node. The flag is cleared below in any case, so being added again without a turn does
    // not restart the animation.
    if (owner && directionChanged) {
        const int garageType = owner->garageType();
        if (garageType == GarageType::PORT) {
            AddFloatingOnWaterAnimation(ShipSize(owner->ModelId()));
        } else if (!GarageType::IsAirVehicle(garageType)) {
            CheckNightLightDirection();
        }
    }
    directionChanged = false;
}

void VehicleSprite::AddFloatingOnWaterAnimation(int objectSize) {
    if (!_assetSprite) {
        return;
    }
    engine::Animator& animator =
        engine::anim::Animate(_assetSprite->node(), EffectFactory::Instance().WaterVehicleFloatingController);
    // A random offset keeps ships from rocking in step.
    animator.SetFloat("Offset", static_cast<float>(engine::RandomValue()) * kFloatingPhaseRange);
    animator.SetSpeed(kFloatingBaseSpeed - kFloatingSpeedPerSize * static_cast<float>(objectSize));
    if (const auto ground = Game::Facade::GetGameGround(); ground && vehicle()) {
        ground->OnWaterVehicleInitialized(vehicle());
    }
}

// Brings the lights into line with the time of day without waiting for a turn.
void VehicleSprite::UpdateLights() {
    const VehicleVOPtr owner = vehicle();
    if (owner && HasLights(owner->garageType())) {
        CheckNightLightDirection();
    }
}

// Makes or turns the beams at night and removes them by day, so it can be called at any time and
// as often as needed. Without a materials manager it counts as day.
void VehicleSprite::CheckNightLightDirection() {
    const auto materials = Game::Facade::GetMaterialsManager();
    if (materials && materials->IsNightTime()) {
        if (_lights) {
            setChildIndex(_lights.get(), 0);
        } else {
            _lights = std::make_shared<VehicleLights>();
            addChild(_lights);
            // The beams must exist before setDirection, which places only beams already made and
            // ignores a repeated direction; in the other order they would stay unturned.
            _lights->InitializeSprites();
        }
        _lights->setDirection(_direction);
    } else if (const auto lights = std::exchange(_lights, nullptr)) {
        lights->removeFromParent();
    }
}

void VehicleSprite::kill() {
    // Keeps the sprite alive to the end of the method, as its parent may hold the last other
    // reference and drops it in removeFromParent.
    const VehicleSpritePtr self = SharedAs<VehicleSprite>();
    _vehicle.reset();
    killOldSprite();
    removeStatePopUp();
    removeFromParent();
}

// A vehicle of the player's own can be tapped only when it has cargo. A guest can be tapped only
// while its active action is the waiting one and that is not paused.
bool VehicleSprite::canClick() const {
    const VehicleVOPtr owner = vehicle();
    if (!owner) {
        return false;
    }
    if (!owner->guest()) {
        return owner->Cargo() != nullptr;
    }
    const auto waiting = std::dynamic_pointer_cast<ActionGuestVehicleWaiting>(owner->activeAction);
    return waiting && !waiting->isPaused();
}

// The position in the coordinates of the parent's own parent, shifted by the reference offset of
// the direction. With the parent at 100, the sprite at 5 and an offset of -3 it is 102. Without a
// parent it is 0.
double VehicleSprite::vehicleX() const {
    return parent() ? parent()->x() + x() + ReferenceOffset(_direction).x : 0;
}

double VehicleSprite::vehicleY() const {
    return parent() ? parent()->y() + y() + ReferenceOffset(_direction).y : 0;
}

// Outside a field object the sprite is simply visible. On one it hides while the object is in
// hand, or while the sprite wears the concealer's hidden material.
void VehicleSprite::RefreshVisible() {
    const auto* object = dynamic_cast<const GameFieldObject*>(parent());
    if (!object) {
        setVisible(true);
        return;
    }
    const auto concealer = Game::Facade::GetObjectConcealer();
    // Material() is tested first, so that two null materials do not count as a match and hide the
    // sprite.
    const bool concealed = concealer && Material() && Material() == concealer->HiddenMaterial();
    setVisible(!object->inHand() && !concealed);
}

void VehicleSprite::setStatePopUp(int icon, int bg, bool filler, std::string_view product,
                                  std::string_view playerUid) {
    // Asking again for the same pop-up keeps the one shown, along with its progress, instead of
    // starting a new one.
    if (_statePopUp && _statePopUp->icon() == icon && _statePopUp->Background() == bg &&
        _statePopUp->product() == product && _statePopUp->playerUid() == playerUid) {
        return;
    }
    if (const auto shown = std::exchange(_statePopUp, nullptr)) {
        shown->kill();
    }
    // ICON_NONE ends here, after the old pop-up has been killed; this is how removeStatePopUp
    // works.
    if (icon == StatePopUp::ICON_NONE) {
        return;
    }
    _statePopUp = std::make_shared<StatePopUp>(icon, bg, filler, product, playerUid, false);
    // The offsets are virtual, so aircraft place the pop-up by their own values.
    _statePopUp->setX(PopupOffsetX());
    _statePopUp->setY(PopupOffsetY());
    addChild(_statePopUp);
}

void VehicleSprite::removeStatePopUp() {
    setStatePopUp(StatePopUp::ICON_NONE, StatePopUp::BG_NONE, false);
}

void VehicleSprite::SetStatePopupVisible(bool visible) {
    if (_statePopUp) {
        _statePopUp->setVisible(visible);
    }
}

void VehicleSprite::setStatePopUpProgress(double progress) {
    if (_statePopUp) {
        // Values outside the range are cut off: 1.2 becomes 1 and -0.1 becomes 0.
        _statePopUp->setProgress(std::clamp(progress, 0.0, 1.0));
    }
}

// No pop-up reads as 0, the same as one that has just begun.
double VehicleSprite::getStatePopUpProgress() const {
    return _statePopUp ? _statePopUp->progress() : 0;
}

void VehicleSprite::flipStatePopUp() {
    if (_statePopUp) {
        _statePopUp->animationFlip();
    }
}

void VehicleSprite::statePopUpRestore() {
    if (_statePopUp) {
        _statePopUp->restore();
    }
}

float VehicleSprite::PopupOffsetX() const {
    switch (_direction) {
    case Direction::SE:
        return 10;
    case Direction::NW:
    case Direction::NE:
    case Direction::SW:
        return 20;
    // Reached while no direction is set.
    default:
        return 0;
    }
}

float VehicleSprite::PopupOffsetY() const {
    return _direction == Direction::NW ? -20 : 0;
}

// Falls back to the zero vector without a target; subclasses may add to the result, as the
// aerostat does to aim higher.
engine::Vec3 VehicleSprite::HelpArrowPosition() const {
    return target ? target->worldPosition() : engine::Vec3();
}

} // namespace brumvale
