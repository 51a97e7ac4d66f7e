/*
 * Drives one reusable arrow through showing, following and ending. A Show method first calls Kill
 * to clear the showing before, then stores requirement and target and passes the node to follow to
 * Attach, which sets rotation, clicks, mode and visibility and places the arrow at once. After
 * that OnLateFrame counts down the time limit, picks up a vehicle node that was not there yet, and
 * refreshes alpha, cover and position. The picture is drawn only while none of the suspended,
 * out-of-screen and covered flags is set; the group's alpha hides it separately during a visit to
 * a friend.
 */
#include "missions/help/tutorial_arrow.h"

#include "content/globals/vantrel_globals.h"
#include "engine/widgets/group.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/hud_kit.h"
#include "ui/hud/i_home_hud.h"
#include "ui/tutorial/arrow_position.h"
#include "ui/window/stack_item.h"
#include "ui/window/windows_manager.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using engine::LogInfo;

/// From a vehicle's own arrow offset to the point on its roof.
constexpr engine::Vec2 kVehicleOffset{-23.0f, 28.0f};

std::string Describe(const MissionRequirement* requirement) {
    return requirement ? requirement->task() : "null";
}

int Describe(TargetTypeEnum targetType) {
    return static_cast<int>(targetType);
}

engine::Node* NodeOf(VehicleVO& vehicle) {
    const VehicleSpritePtr& sprite = vehicle.vehicleSprite();
    return sprite ? sprite->target.get() : nullptr;
}

// Auto has no angle of its own and stands like Top. The throw is for a value outside the enum;
// Attach sets the rotation first, so mode and container are still untouched when it happens.
float DegreesFor(RotationEnum rotation) {
    switch (rotation) {
    case RotationEnum::Top:
    case RotationEnum::Auto:
        return 0.0f;
    case RotationEnum::Bottom:
        return 180.0f;
    case RotationEnum::Left:
        return 90.0f;
    case RotationEnum::Right:
        return 270.0f;
    }
    throw std::out_of_range("rotation");
}

} // namespace

// Has to run before any showing or Kill, because SetCanClick and UpdateVisualState work on the
// image and the Group set up here.
void TutorialArrow::Build() {
    kit::Element(node()).Size(0).Add(kit::BobbingArrow(1.0f).Into(_image)).With<engine::Group>().Hidden();
}

void TutorialArrow::ShowOnGui(MissionRequirement* requirement, engine::Node* object,
                              TargetTypeEnum targetType, bool obligatory, RotationEnum rotation,
                              Context contextObject, float time) {
    LogInfo("TutorialArrow: ShowOnGui({0},{1},{2},{3})", Describe(requirement),
            object ? object->name() : "null", Describe(targetType), obligatory);
    Kill();
    if (!object) {
        throw std::invalid_argument(fmt::format(
            "AttachToGui object null, targetType: {0}, obligatory; {1}, mission: {2}", Describe(targetType),
            obligatory, requirement && requirement->mission ? requirement->mission->id : "null"));
    }
    SetRequirement(requirement, engine::Handle(object), targetType, obligatory);
    // Context and time are stored after Kill, which clears both; stored before it, they would be
    // lost.
    _contextObject = std::move(contextObject);
    _timeToKill = time;
    Attach(ModeEnum::Gui, object, rotation, false);
}

void TutorialArrow::ShowOnScrollRect(MissionRequirement* requirement, engine::ScrollView& scrollRect,
                                     engine::Vec2 position, TargetTypeEnum targetType, bool obligatory,
                                     RotationEnum rotation, Context contextObject) {
    LogInfo("TutorialArrow: ShowOnScrollRect({0},{1},{2},{3},{4})", Describe(requirement),
            scrollRect.node().name(), fmt::format("({}, {})", position.x, position.y), Describe(targetType),
            obligatory);
    Kill();
    _tempObjectForScrollRect = node().GetOrAdd<ScrollRectSupport>();
    // Has to come after Kill, which would release the view again and reset the out-of-screen flag
    // that Initialize has just worked out.
    _tempObjectForScrollRect->Initialize(scrollRect, position);
    SetRequirement(requirement,
                   Target(std::in_place_type<engine::Handle<ScrollRectSupport>>, _tempObjectForScrollRect),
                   targetType, obligatory);
    _contextObject = std::move(contextObject);
    Attach(ModeEnum::ScrollRect, &scrollRect.node(), rotation, false);
}

void TutorialArrow::ShowOnField(MissionRequirement* requirement, int px, int py, int sizeX, int sizeY,
                                bool obligatory) {
    LogInfo("TutorialArrow: ShowOnField({0},{1},{2},{3},{4},{5})", Describe(requirement), px, py, sizeX,
            sizeY, obligatory);
    Kill();
    SetRequirement(requirement, Point(px, py), TargetTypeEnum::PlaceForObjectOnField, obligatory);
    // The placeholder node is created once and moved for later showings.
    if (!_tempObjectOnField) {
        _tempObjectOnField = engine::Node::Create("TempObjectOnField");
    }
    // Whole-number halving picks the middle cell: from px 10, a size of 3 gives 11, a size of 1
    // gives 10, and a size of 4 gives 12, the later of the two middle cells. The target itself
    // stays the first cell.
    _tempObjectOnField->SetWorldPosition(IsoMath::ToWorld(Cell{px + sizeX / 2, py + sizeY / 2}) +
                                         VantrelGlobals::ViewOffset);
    Attach(ModeEnum::Field, _tempObjectOnField.get(), RotationEnum::Top, false);
}

void TutorialArrow::ShowOnFieldObject(MissionRequirement* requirement, const GameFieldObjectPtr& object,
                                      bool obligatory) {
    LogInfo("TutorialArrow: ShowOnFieldObject({0},{1},{2})", Describe(requirement),
            object ? object->objectId() : 0, obligatory);
    Kill();
    // A null object still ends the showing before, but starts no new one.
    if (object) {
        SetRequirement(requirement, object, TargetTypeEnum::ObjectOnField, obligatory);
        Attach(ModeEnum::FieldObject, object->target.get(), RotationEnum::Top, true);
    }
}

void TutorialArrow::ShowOnVehicle(MissionRequirement* requirement, const VehicleVOPtr& vehicle,
                                  bool obligatory, float time) {
    LogInfo("TutorialArrow: ShowOnVehicle({0},{1},{2},{3})", Describe(requirement),
            vehicle ? vehicle->ToString() : "null", obligatory, time);
    Kill();
    if (vehicle) {
        SetRequirement(requirement, vehicle, TargetTypeEnum::VehicleOnField, obligatory);
        _timeToKill = time;
        Attach(ModeEnum::Vehicle, NodeOf(*vehicle), RotationEnum::Top, true);
        // A vehicle without a sprite has no node to follow. The arrow then waits suspended, and
        // OnLateFrame releases it when the node turns up.
        SetSuspended(!_container);
    }
}

void TutorialArrow::ShowSuspended(MissionRequirement* requirement, Target targetObject,
                                  TargetTypeEnum targetType, Context contextObject) {
    LogInfo("TutorialArrow: ShowSuspended({0},{1},{2},{3})", Describe(requirement), targetObject.index(),
            Describe(targetType), contextObject.index());
    Kill();
    SetRequirement(requirement, std::move(targetObject), targetType, false);
    _contextObject = std::move(contextObject);
    // There is no node to follow, so Follow leaves the position alone. Kill does not reset the
    // rotation, so the one from the last showing is kept. Attach still makes the node active,
    // which UpdateSuspended relies on when it asks Visible.
    Attach(ModeEnum::Suspended, nullptr, _rotation, false);
    SetSuspended(true);
}

void TutorialArrow::SetRequirement(MissionRequirement* requirement, Target targetObject,
                                   TargetTypeEnum targetType, bool obligatory) {
    _requirement = requirement;
    _targetObject = std::move(targetObject);
    _targetType = targetType;
    _obligatory = obligatory;
}

// Moves the arrow without calling Kill, so requirement, target, context, remaining time and the
// suspended flag all carry over.
void TutorialArrow::AttachToGui(engine::Node& target) {
    Attach(ModeEnum::Gui, &target, _rotation, false);
}

void TutorialArrow::Attach(ModeEnum mode, engine::Node* container, RotationEnum rotation, bool canClick) {
    SetRotation(rotation);
    SetCanClick(canClick);
    // Mode and container are stored before the last two calls, since HideOnFriendField reads the
    // mode and Follow reads both. This way the arrow has its alpha and place at once instead of
    // one late frame later.
    _mode = mode;
    _container = container;
    SetVisible(true);
    HideOnFriendField();
    Follow();
}

void TutorialArrow::SetRotation(RotationEnum rotation) {
    node().SetLocalRotation(DegreesFor(rotation));
    _rotation = rotation;
}

// Image and group are switched together. Clicks are turned on only for field objects and vehicles,
// the two kinds of target that OnPointerClick can pass on.
void TutorialArrow::SetCanClick(bool canClick) {
    _image->SetBlocksPointer(canClick);
    node().Get<engine::Group>()->SetBlocksPointer(canClick);
}

// Can be called when nothing is shown, and every Show method relies on that. The scroll support is
// ended first so that later scrolling no longer moves the arrow; its component stays on the node
// for reuse.
void TutorialArrow::Kill() {
    if (_tempObjectForScrollRect) {
        _tempObjectForScrollRect->Kill();
    }
    SetVisible(false);
    SetRequirement(nullptr, {}, TargetTypeEnum::UndefinedTarget, false);
    _container = nullptr;
    _mode = ModeEnum::None;
    _contextObject = {};
    _suspended = false;
    _timeToKill = 0.0f;
    SetOutOfScreen(false);
    UserInterface::Instance().HideVignette();
}

void TutorialArrow::UpdateSuspended() {
    // While canShowHelp is false nothing changes: the arrow stays suspended, and a later call
    // tries again.
    if (!Visible() || !_suspended || !_requirement || !_requirement->canShowHelp()) {
        return;
    }
    LogInfo("TutorialArrow: Updating suspended {0}", _requirement->task());
    if (_requirement->isFulfilled() && !_requirement->hasHelpWhenFulfilled()) {
        Kill();
    } else {
        _requirement->showHelp();
    }
}

void TutorialArrow::UpdateVisualState() {
    // Only the image is switched, not the node, so Visible still answers true for an arrow that is
    // suspended, scrolled away or covered.
    _image->SetEnabled(!_suspended && !_outOfScreen && !_covered);
}

void TutorialArrow::CheckHomeHud() {
    using enum TargetTypeEnum;
    constexpr std::array kUseModeButtons{ShopButton, TripsButton, BuildRoadsButton, FriendsButton,
                                         BuildButton};
    if (std::ranges::count(kUseModeButtons, _targetType) > 0) {
        UserInterface::Instance().GetHomeHud().SetUseMode();
    }
}

bool TutorialArrow::Visible() const {
    return node().activeSelf();
}

void TutorialArrow::SetVisible(bool visible) {
    node().SetActive(visible);
}

void TutorialArrow::SetSuspended(bool suspended) {
    _suspended = suspended;
    UpdateVisualState();
}

void TutorialArrow::SetOutOfScreen(bool outOfScreen) {
    _outOfScreen = outOfScreen;
    UpdateVisualState();
}

// A field object or vehicle that no longer exists falls through the checks and ends as null. A
// point in a scrolled list has no node of its own, so the arrow's node stands in for it.
engine::Node* TutorialArrow::TargetNode() const {
    if (const GameFieldObjectPtr object = TargetAs<GameFieldObject>()) {
        return object->target.get();
    }
    if (const VehicleVOPtr vehicle = TargetAs<VehicleVO>()) {
        return NodeOf(*vehicle);
    }
    if (const auto* element = std::get_if<engine::Handle<engine::Node>>(&_targetObject)) {
        return element->get();
    }
    return std::holds_alternative<engine::Handle<ScrollRectSupport>>(_targetObject) ? &node() : nullptr;
}

engine::Vec2 TutorialArrow::GetPosition(engine::Widget& rectangle, RotationEnum rotation) {
    return ArrowPosition(rectangle, rotation);
}

void TutorialArrow::OnPointerClick(const engine::PointerEvent&) {
    // The target is held weakly: if it is gone by now, both lookups give null and the click does
    // nothing.
    if (const GameFieldObjectPtr object = TargetAs<GameFieldObject>()) {
        GameController::Current().OnViewPortClick(object, nullptr);
    } else if (const VehicleVOPtr vehicle = TargetAs<VehicleVO>()) {
        GameController::Current().OnViewPortClick(nullptr, vehicle->vehicleSprite().get());
    }
}

void TutorialArrow::OnLateFrame() {
    // Zero means no limit, so the countdown is skipped. With a limit of 4 seconds and frames of
    // 0.5, the eighth frame reaches 0 and ends the arrow; the return keeps the rest from running
    // on cleared state.
    if (_timeToKill > 0) {
        _timeToKill -= engine::Time().delta;
        if (_timeToKill <= 0) {
            Kill();
            return;
        }
    }
    if (const VehicleVOPtr vehicle = TargetAs<VehicleVO>();
        vehicle && !_container && _mode == ModeEnum::Vehicle) {
        _container = NodeOf(*vehicle);
        // Can only lift a suspension, never start one. Suspended with a node found gives true &&
        // false, so the picture returns; with the node still missing the flag stays true.
        SetSuspended(_suspended && !_container);
    }
    HideOnFriendField();
    HideUnderWindows();
    Follow();
}

void TutorialArrow::HideUnderWindows() {
    // The arrow is drawn above every window, so that it can point into the one on top; a target below that
    // window (a HUD button under the quit question, the field under any window) is out of reach, and an
    // arrow over it would point through the window at something that cannot be pressed.
    const WindowsManager* windows = WindowsManager::Existing();
    const StackItem* top = windows ? windows->CurrentStackItem() : nullptr;
    const engine::Node* window = top ? top->WindowNode() : nullptr;
    // With no window open this is false. Under an open window it is false only for a container
    // inside that window, so an arrow without any container counts as covered.
    const bool covered = window && !(_container && _container->IsInside(*window));
    // The image is touched only when the answer changes, although this runs every late frame.
    if (covered != _covered) {
        _covered = covered;
        UpdateVisualState();
    }
}

void TutorialArrow::HideOnFriendField() {
    // The own field's objects, places and vehicles are not on screen while a friend's field is shown, so an
    // arrow over one of them is neither drawn nor tapped until the player is home again.
    const bool overOwnField =
        _mode == ModeEnum::Field || _mode == ModeEnum::FieldObject || _mode == ModeEnum::Vehicle;
    const GameController* game = GameController::instance();
    // Without a game controller the player counts as being at home. The alpha is written on every
    // call, so the arrow comes back after a visit with no further step.
    const bool hidden = overOwnField && game && game->isVisitingFriend();
    node().Get<engine::Group>()->SetAlpha(hidden ? 0.0f : 1.0f);
}

void TutorialArrow::Follow() {
    if (!_container) {
        return;
    }
    engine::Widget& own = engine::Widget::Of(node());
    // Here the container is the whole scroll view, so following it like a widget would put the
    // arrow beside the list instead of on the point inside it.
    if (_mode == ModeEnum::ScrollRect) {
        _tempObjectForScrollRect->UpdatePosition();
    } else if (engine::Widget* rectangle = _container->Get<engine::Widget>()) {
        own.SetScreenPosition(GetPosition(*rectangle));
    } else {
        // A node without a Widget lies in the world, so its point has to be projected to the
        // screen first.
        own.SetScreenPosition(IsoMath::ToScreen(WorldPoint()));
    }
}

// Needs a container, which Follow has checked before calling.
engine::Vec3 TutorialArrow::WorldPoint() const {
    if (const GameFieldObjectPtr object = TargetAs<GameFieldObject>();
        object && _targetType == TargetTypeEnum::ObjectOnField) {
        return IsoMath::ObjectTopCenterWorld(*object);
    }
    if (const VehicleVOPtr vehicle = TargetAs<VehicleVO>(); vehicle && vehicle->vehicleSprite()) {
        const VehicleSprite& sprite = *vehicle->vehicleSprite();
        // The two offsets add up: a sprite offset of (10, 5) with (-23, 28) gives (-13, 33) from
        // the node's position.
        const engine::Vec2 offset =
            engine::Vec2(sprite.ArrowOffsetX(), sprite.ArrowOffsetY()) + kVehicleOffset;
        return _container->worldPosition() + engine::Vec3(offset, 0.0f);
    }
    return _container->worldPosition();
}

} // namespace brumvale
