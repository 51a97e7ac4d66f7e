#pragma once

#include "engine/core/math.h"
#include "fieldview/life/unit_direction.h"

#include <memory>

namespace brumvale {

class BaseUnit;
class UnitsManager;

enum class UnitActionState { New, Active, Paused, Finished, Killed };

/// Something that an animal does over a number of frames. The animal, or another of its actions, owns it.
class BaseUnitAction {
public:
    explicit BaseUnitAction(BaseUnit& unit) : _unit(unit) {}
    virtual ~BaseUnitAction() = default;

    virtual void Start() { _state = UnitActionState::Active; }
    virtual void Update() {}
    virtual void Finish() { _state = UnitActionState::Finished; }
    void Kill() { _state = UnitActionState::Killed; }
    UnitActionState state() const { return _state; }

protected:
    BaseUnit& _unit;

private:
    UnitActionState _state = UnitActionState::New;
};

/// Moves by `_vector` at an even pace, and ends on the nearest cell.
class BaseUnitMoveAction : public BaseUnitAction {
public:
    BaseUnitMoveAction(BaseUnit& unit, float duration);

    void Start() override;
    void Update() override;
    void Finish() override;

protected:
    engine::Vec2 _vector{0.0f};
    float _duration;

private:
    Cell _origin;
    float _time = 0.0f;
};

/// One cell ahead, or 45 degrees to either side. With none of those free it ends as it starts.
class UnitRandomMoveAction : public BaseUnitMoveAction {
public:
    UnitRandomMoveAction(BaseUnit& unit, const UnitsManager& manager, float duration, bool jumping);

    void Start() override;

private:
    void SetOut(const UnitDirection& direction);

    const UnitsManager& _unitsManager;
    bool _jumping;
};

/// Faces one way for a while.
class UnitWaitAction : public BaseUnitAction {
public:
    UnitWaitAction(BaseUnit& unit, float duration, const UnitDirection& direction, bool isTilt = false)
        : BaseUnitAction(unit), _duration(duration), _direction(direction), _isTilt(isTilt) {}

    void Start() override;
    void Update() override;

private:
    float _time = 0.0f;
    float _duration;
    UnitDirection _direction;
    bool _isTilt;
};

/// Waits, turns and moves at random, without end.
class UnitRandomPeacefulActions : public BaseUnitAction {
public:
    UnitRandomPeacefulActions(BaseUnit& unit, const UnitsManager& manager)
        : BaseUnitAction(unit), _unitsManager(manager) {}

    void Update() override;

private:
    std::unique_ptr<BaseUnitAction> GetRandomAction() const;

    const UnitsManager& _unitsManager;
    std::unique_ptr<BaseUnitAction> _action;
};

} // namespace brumvale
