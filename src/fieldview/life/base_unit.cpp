/*
 * Keeps an animal's cell and shows its body at that cell plus an offset. StartAction takes
 * ownership of an action and starts it, and OnUpdate then drives it. A moving action calls back
 * into SetOffsetIso on the way and SetPositionIso at the end.
 */
#include "fieldview/life/base_unit.h"

#include "engine/scene/node.h"
#include "field/geometry/iso_math.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/life/unit_actions.h"

namespace brumvale {

BaseUnit::BaseUnit(std::string animalType, UnitTemplate& model)
    : _animalType(std::move(animalType)), _model(model) {}

BaseUnit::~BaseUnit() = default;

// Within a sector x weighs kSize times as much as y, so depth runs row by row: at (3, 4) inside a
// sector it is the sector's depth less 3 * kSize + 4 + 52.
engine::Vec3 BaseUnit::IsoCoordinatesToWorld(float isoX, float isoY) {
    constexpr float kSize = IsoMath::SectorSize;
    constexpr float kLift = 52.0f;
    const Cell sector = IsoMath::Floor(engine::Vec2(isoX, isoY) / kSize);
    const engine::Vec2 inSector = engine::Vec2(isoX, isoY) - IsoMath::ToVector2(sector) * kSize;
    const float z =
        GameGround::GetSectorCoordinateZ(sector.x, sector.y) - kSize * inSector.x - inSector.y - kLift;
    return {engine::Vec2(IsoMath::ToWorld(isoX, isoY)), z};
}

void BaseUnit::SetPositionIso(Cell cell) {
    _positionIso = cell;
    SetOffsetIso(engine::Vec2(0.0f));
}

void BaseUnit::SetOffsetIso(engine::Vec2 offset) {
    const engine::Vec2 at = IsoMath::ToVector2(_positionIso) + offset;
    _model->node().SetLocalPosition(IsoCoordinatesToWorld(at.x, at.y));
}

void BaseUnit::StartAction(std::unique_ptr<BaseUnitAction> action) {
    _activeAction = std::move(action);
    _activeAction->Start();
}

void BaseUnit::CancelCurrentAction() {
    // Emptied before Kill, so HasAction is already false; the body stays at its last offset.
    if (const auto action = std::move(_activeAction)) {
        action->Kill();
    }
}

bool BaseUnit::HasAction() const {
    return _activeAction && _activeAction->state() == UnitActionState::Active;
}

void BaseUnit::OnUpdate() {
    if (_activeAction) {
        _activeAction->Update();
    }
}

} // namespace brumvale
