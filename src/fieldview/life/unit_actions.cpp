/*
 * Implements what animals do over time: moving a cell, waiting, and an endless random mix of both.
 * An action is started once and then updated each frame until it marks itself finished. Moves act
 * on the unit's cell and offset, and moves and waits set the state and direction of its model.
 * UnitRandomPeacefulActions owns one inner action at a time and replaces it once finished.
 */
#include "fieldview/life/unit_actions.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "field/geometry/iso_math.h"
#include "fieldview/life/base_unit.h"
#include "fieldview/life/units_manager.h"

#include <cmath>

namespace brumvale {
namespace {

constexpr float kWaitSeconds = 1.5f;
constexpr float kMoveSeconds = 1.0f;
constexpr float kDiagonalSeconds = 1.7f;
/// Of this many actions one is a move and one a turn.
constexpr int kActionsPerMove = 5;

} // namespace

// The origin is read here and not in Start, so the unit must not change its cell in between.
BaseUnitMoveAction::BaseUnitMoveAction(BaseUnit& unit, float duration)
    : BaseUnitAction(unit), _duration(duration), _origin(unit.PositionIso()) {}

void BaseUnitMoveAction::Start() {
    BaseUnitAction::Start();
    // Update divides by the duration, so zero is replaced by one second.
    if (_duration == 0.0f) {
        engine::LogWarning("Zero divide");
        _duration = kMoveSeconds;
    }
}

void BaseUnitMoveAction::Update() {
    _time += engine::Time().delta;
    _unit.SetOffsetIso(_vector * (_time / _duration));
    // The last frame can overshoot, as with 1.02 of 1.0 seconds; Finish then puts the unit exactly
    // on its cell.
    if (_time >= _duration && state() != UnitActionState::Finished) {
        Finish();
    }
}

void BaseUnitMoveAction::Finish() {
    BaseUnitAction::Finish();
    // With `_vector` still zero this is the origin, so a move that found no way leaves the unit
    // where it was.
    _unit.SetPositionIso(
        _origin + Cell{static_cast<int>(std::lround(_vector.x)), static_cast<int>(std::lround(_vector.y))});
}

UnitRandomMoveAction::UnitRandomMoveAction(BaseUnit& unit, const UnitsManager& manager, float duration,
                                           bool jumping)
    : BaseUnitMoveAction(unit, duration), _unitsManager(manager),
      _jumping(jumping || unit.UnitType() == UnitsManager::ANIMAL_RABBIT) {}

void UnitRandomMoveAction::Start() {
    BaseUnitMoveAction::Start();
    // Draws without repeats: the untried candidates fill the first `left` slots. If slot 0 of
    // three is refused, slot 2 is copied over it and the next draw is between slots 0 and 1.
    auto candidates = UnitDirection::GetCloseDirections(_unit.Model().direction());
    for (int left = static_cast<int>(candidates.size()); left > 0; --left) {
        UnitDirection& picked = candidates[engine::RandomRange(0, left)];
        const Cell target = _unit.PositionIso() + picked.offset();
        if (_unitsManager.CanAnimalGoTo(target.x, target.y)) {
            SetOut(picked);
            return;
        }
        picked = candidates[left - 1];
    }
    Finish();
}

void UnitRandomMoveAction::SetOut(const UnitDirection& direction) {
    // A diagonal step replaces the duration passed in, and a deer leaps it. Straight steps keep
    // the duration.
    if (direction.IsDiagonal()) {
        const bool leaps = _unit.UnitType() == UnitsManager::ANIMAL_DEER;
        _jumping = _jumping || leaps;
        _duration = leaps ? UnitsManager::kDeerLeapSeconds : kDiagonalSeconds;
    }
    _unit.Model().setState(_jumping ? UnitState::Jump : UnitState::Walk);
    _unit.Model().setDirection(direction);
    _vector = IsoMath::ToVector2(direction.offset());
}

void UnitWaitAction::Start() {
    BaseUnitAction::Start();
    _unit.Model().setDirection(_direction);
    _unit.Model().setState(_isTilt ? UnitState::Tilt : UnitState::Idle);
}

void UnitWaitAction::Update() {
    _time += engine::Time().delta;
    if (_time >= _duration) {
        Finish();
    }
}

void UnitRandomPeacefulActions::Update() {
    // A finished action is replaced on the next update, and the new one gets its first Update in
    // the same frame. One that ends within Start, such as a blocked move, skips that.
    if (!_action || _action->state() == UnitActionState::Finished) {
        _action = GetRandomAction();
        _action->Start();
    }
    if (_action->state() == UnitActionState::Active) {
        _action->Update();
    } else {
        // The animal goes on updating it, so the chain continues all the same.
        Finish();
    }
}

std::unique_ptr<BaseUnitAction> UnitRandomPeacefulActions::GetRandomAction() const {
    // 0 moves, 1 picks a facing, and 2 to 4 wait as before. Slot 0 of the close directions is the
    // present one, so a third of the picks turn nothing.
    const int draw = engine::RandomRange(0, kActionsPerMove);
    if (draw == 0) {
        return std::make_unique<UnitRandomMoveAction>(_unit, _unitsManager, kMoveSeconds, false);
    }
    const auto close = UnitDirection::GetCloseDirections(_unit.Model().direction());
    const int turn = draw == 1 ? engine::RandomRange(0, static_cast<int>(close.size())) : 0;
    return std::make_unique<UnitWaitAction>(_unit, kWaitSeconds, close[turn]);
}

} // namespace brumvale
