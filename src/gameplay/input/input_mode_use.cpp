/*
 * Handles the pointer in ordinary play: a press may start a hold on an object, a click acts on
 * whatever was picked, and a left-button drag pans the camera. Presses and clicks are resolved by
 * separate picks, and their outcome goes mostly to the current GameController. A click on an
 * object also relies on the picks that InputEventManager refreshed just before it called this
 * mode. The drag handlers share one gate, Pans, which the tutorial can close, and one conversion
 * from screen movement to camera movement.
 */
#include "gameplay/input/input_mode_use.h"

#include "content/catalogue/library_item.h"
#include "engine/input/input.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "gameplay/picking/field_picking.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/target_checker.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Vec3;

// Checked afresh for each drag event, so the answer can change in the middle of a drag.
bool Pans(const IInputMode::Event& event) {
    return event.button == engine::MouseButton::Left && !InputModeUse::BlockedByTutorial();
}

/// Each of several fingers moves the camera by its share.
Vec3 CameraShift(Vec2 screenDelta) {
    // A mouse may report no touches, and the lower bound of 1 then avoids dividing by zero. With
    // two fingers, a movement of 30 pixels counts as 15.
    const int fingers = std::max(1, engine::Scene::Get<engine::Input>().touchCount());
    // Taking the moved point from the origin gives a shift against the pointer's movement, so the
    // field appears to follow the finger.
    return IsoMath::ScreenToWorld(Vec2(0.0f)) - IsoMath::ScreenToWorld(screenDelta / float(fingers));
}

bool IsOnAField(const GameFieldObject& object) {
    if (!object.field) {
        engine::LogWarning("Hit: Object without field... Ignoring...");
    }
    return static_cast<bool>(object.field);
}

// The controller hears of the tap in every case. After that, a HUD mode other than Use ends quick
// planting, and Use tries to add a plant bed, though not on a friend's field.
void TapGround(Vec3 worldPoint) {
    GameController& game = GameController::Current();
    game.OnVoidClick(worldPoint);
    if (UserInterface::Instance().GetHomeHud().Mode() != IHomeHud::ModeEnum::Use) {
        game.ClearQuickPlantMode();
    } else if (!game.isVisitingFriend()) {
        game.TryAddPlantBed(worldPoint);
    }
}

void TapObject(const GameFieldObject& object) {
    if (IsOnAField(object)) {
        GameField& field = *object.field;
        // The field gets the manager's picks first and is then asked what lies under the cursor.
        // The object that was clicked serves only to find the field; the one handed on is the
        // field's own answer.
        field.checkObjectsUnderCursor(InputEventManager::Instance().ObjectsUnderCursor());
        const FieldVehicleSpritePtr vehicle = field.vehicleUnderCursor();
        GameController::Current().OnViewPortClick(field.objectUnderCursor(),
                                                  dynamic_cast<VehicleSprite*>(vehicle.get()));
    }
}

} // namespace

// A tutorial block alone does not stop panning: the arrow must also point at the field or a field
// object, or at the interface while an object is in hand.
bool InputModeUse::BlockedByTutorial() {
    if (!TargetChecker::Blocked()) {
        return false;
    }
    using enum TutorialArrow::ModeEnum;
    const auto mode = UserInterface::Instance().GetTutorialArrow().Mode();
    return mode == Field || mode == FieldObject || (mode == Gui && GameController::Current().objectInHand());
}

Vec3 InputModeUse::GetWorldDelta(const Event& event) {
    return CameraShift(event.delta);
}

// Leaving the mode closes the container, which clicks on overlays and mission markers leave alone.
void InputModeUse::Finished() {
    UserInterface::Instance().HideInteractiveContainer();
}

void InputModeUse::OnPointerDown(const Event& event) {
    GameController& game = GameController::Current();
    const GameFieldObjectPtr object = PickForPress(event.position);
    // The null test must come first, as the later ones dereference the object. The field test
    // comes last, so its warning is logged only for objects that passed the others.
    if (!object || object->libraryItem()->id == FieldItems::kDirt || game.isVisitingFriend() ||
        !IsOnAField(*object)) {
        return;
    }
    // A hold lifts the object before any click could report its sector.
    game.RefreshCityParkLock(InputEventManager::Instance().SectorUnderCursor);
    game.OnFieldPointerPushDown(object, IsoMath::ToVector2(IsoMath::ScreenToWorld(event.position)));
}

// Runs even when OnPointerDown returned early, so the controller can be told of a release without
// a push before it.
void InputModeUse::OnPointerUp(const Event&) {
    GameController::Current().OnFieldPointerUp();
}

void InputModeUse::OnPointerClick(const Event& event) {
    using enum ClickPick::Kind;
    const ClickPick pick = PickForClick(event.position);
    // Every other kind, even one that does nothing more, dismisses the container before its own
    // handling.
    if (pick.kind != Overlay && pick.kind != MissionMarker) {
        UserInterface::Instance().HideInteractiveContainer();
    }
    switch (pick.kind) {
    case Overlay:
        GameController::Current().OnViewPortClick(pick.object, nullptr);
        break;
    case MissionMarker:
        // A marker without a handler swallows the click.
        if (auto* handler = pick.marker->Get<engine::PointerHandler>()) {
            handler->OnPointerClick(event);
        }
        break;
    case Ground:
        TapGround(IsoMath::ScreenToWorld(event.position));
        break;
    case ForestObject:
        // Only the log replaces a missing id with blank text; the controller gets the optional as
        // it is.
        engine::LogInfo("Click in forest {}", pick.forestObjectId.value_or(""));
        GameController::Current().ObjectInForestClick(pick.forestObjectId);
        break;
    case Object:
        TapObject(*pick.object);
        break;
    case Other:
        break;
    }
}

void InputModeUse::OnBeginDrag(const Event& event) {
    if (!Pans(event)) {
        return;
    }
    // For a press at x = 100 and an event at x = 112 with a delta of 4, the shift below covers 8
    // pixels and leaves out the event's own 4.
    const auto camera = Game::Facade::GetCameraController();
    camera->OnBeginDrag();
    // Makes up for the way that the pointer went before it counted as a drag, so that the spot that was
    // grabbed stays under it.
    camera->Translate(CameraShift(event.position - event.delta - event.pressPosition));
    UserInterface::Instance().HideVignette();
    GameController::Current().OnBeginDrag();
}

void InputModeUse::OnDrag(const Event& event) {
    if (!Pans(event)) {
        return;
    }
    const auto camera = Game::Facade::GetCameraController();
    // One delta serves both calls, so what the camera is told of the drag matches how far it was
    // moved.
    const Vec3 delta = GetWorldDelta(event);
    camera->Translate(delta);
    camera->OnDrag(delta);
    UserInterface::Instance().GetHomeHud().OnCameraTranslate();
}

void InputModeUse::OnEndDrag(const Event& event) {
    if (Pans(event)) {
        // Passes on the last movement without translating the camera here.
        Game::Facade::GetCameraController()->OnEndDrag(GetWorldDelta(event));
    }
}

} // namespace brumvale
