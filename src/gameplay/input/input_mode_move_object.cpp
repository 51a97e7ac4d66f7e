#include "gameplay/input/input_mode_move_object.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "content/catalogue/field_data.h"
#include "content/catalogue/library_item.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/game_field_mask.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "gameplay/input/input_mode_use.h"
#include "gameplay/picking/field_picking.h"

namespace brumvale {
namespace {

using engine::Vec2;

/// Within this share of the screen from an edge, the camera scrolls at so many world units a second.
constexpr float kEdgeShare = 0.1f;
constexpr float kEdgeScrollSpeed = 200.0f;

Cell CellAt(Vec2 screenPoint) {
    return IsoMath::Floor(IsoMath::ToVector2(IsoMath::ToIso(IsoMath::ScreenToWorld(screenPoint))));
}

Cell HalfSizeOf(const GameFieldObject& object) {
    return {object.isoSizeX() / 2, object.isoSizeY() / 2};
}

float EdgeDirection(float share) {
    return float(share > 1.0f - kEdgeShare) - float(share < kEdgeShare);
}

engine::Vec2 IsoUnder(engine::Vec3 world) {
    return IsoMath::ToVector2(IsoMath::ToIso({world.x, world.y, 0.0f}));
}

bool IsOpened(const GameField& field, engine::Vec2 point) {
    const Cell cell = IsoMath::Floor(point);
    return field.Mask().IsNotEmpty(cell.x, cell.y, 1, 1, GameFieldLayer::Legal);
}

/// Squared distance from the point to the middle of the nearest opened sector.
float DistanceToLand(const GameField& field, engine::Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const GameFieldObjectPtr& object : field.getAllObjects()) {
        if (object->libraryItem()->id == FieldItems::kLand) {
            const engine::Vec2 apart =
                IsoMath::ToVector2(object->cell()) + engine::Vec2(IsoMath::SectorSize / 2.0f) - point;
            nearest = std::min(nearest, glm::dot(apart, apart));
        }
    }
    return nearest;
}

/// The view goes on while its middle stays over opened land, beyond which the carried object could not stand.
/// The camera's own bounds, which also take in the distant special territories, would let it run far into
/// the forest. A view that was panned off the land may still be pulled back towards it.
bool KeepsOverOpenedLand(engine::Vec3 move) {
    const GameField& field = GameController::Current().field();
    const engine::Vec3 middle = Game::Facade::GetCameraController()->currentPosition();
    const engine::Vec2 there = IsoUnder(middle + move);
    if (IsOpened(field, there)) {
        return true;
    }
    const engine::Vec2 here = IsoUnder(middle);
    return !IsOpened(field, here) && DistanceToLand(field, there) < DistanceToLand(field, here);
}

void ScrollAtEdges(Vec2 pointer) {
    const Vec2 share = pointer / engine::Screen::Get().size();
    const engine::Vec3 direction(EdgeDirection(share.x), EdgeDirection(share.y), 0.0f);
    const engine::Vec3 move = direction * kEdgeScrollSpeed * engine::Time().delta;
    if (direction != engine::Vec3(0.0f) && KeepsOverOpenedLand(move)) {
        Game::Facade::GetCameraController()->Translate(move);
    }
}

} // namespace

bool InputModeMoveObject::IsObjectInHandUnderCursor(const Event& event) {
    const GameFieldObjectPtr& object = GameController::Current().objectInHand();
    return object && IsObjectAt(*object, event.pressPosition);
}

void InputModeMoveObject::UpdateObjectInHandPosition(Vec2 screenPoint) const {
    GameController& game = GameController::Current();
    const GameFieldObjectPtr& object = game.objectInHand();
    if (!object) {
        return;
    }
    Cell cell = CellAt(screenPoint);
    const LibraryItemFieldData& data = *object->libraryItem()->fieldData;
    if (data.snapX < object->isoSizeX() && data.snapY < object->isoSizeY()) {
        cell = cell - HalfSizeOf(*object) + _moveOffset;
    }
    game.UpdatePositionObjectInHand(IsoMath::ToVector3(cell));
}

void InputModeMoveObject::Update() {
    const auto& input = engine::Scene::Get<engine::Input>();
    if (_dragMode == DragModeEnum::Object && input.touchCount() > 0 &&
        InputEventManager::Instance().DragStarted()) {
        ScrollAtEdges(input.pointerPosition());
        UpdateObjectInHandPosition(input.pointerPosition());
    }
}

void InputModeMoveObject::OnPointerDown(const Event&) {
    GameController::Current().CancelClick = false;
    // The last drag may have ended while a window had taken this mode away.
    if (!InputEventManager::Instance().DragStarted()) {
        _moveOffset = {};
    }
}

void InputModeMoveObject::OnPointerClick(const Event& event) {
    if (!GameController::Current().CancelClick) {
        UpdateObjectInHandPosition(event.position);
    }
}

void InputModeMoveObject::OnBeginDrag(const Event& event) {
    if (IsObjectInHandUnderCursor(event)) {
        const GameFieldObject& object = *GameController::Current().objectInHand();
        _dragMode = DragModeEnum::Object;
        _moveOffset = object.cell() + HalfSizeOf(object) - CellAt(event.pressPosition);
        // The camera may still be gliding to the object, and would pull the field from under it.
        Game::Facade::GetCameraController()->StopMovement();
    } else {
        _dragMode = DragModeEnum::Field;
        InputModeUse::Instance().OnBeginDrag(event);
    }
}

void InputModeMoveObject::OnDrag(const Event& event) {
    if (_dragMode == DragModeEnum::Field) {
        InputModeUse::Instance().OnDrag(event);
    } else if (_dragMode == DragModeEnum::Object) {
        UpdateObjectInHandPosition(event.position);
    }
}

void InputModeMoveObject::OnEndDrag(const Event& event) {
    if (_dragMode == DragModeEnum::Field) {
        InputModeUse::Instance().OnEndDrag(event);
    }
    _dragMode = DragModeEnum::None;
    _moveOffset = {};
}

} // namespace brumvale
