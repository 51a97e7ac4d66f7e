#pragma once

#include "engine/scene/component.h"
#include "field/fwd.h"
#include "foundation/actions/action.h"
#include "foundation/geometry/point.h"

namespace brumvale {

/// Glides an object's picture to a display position, fast at first and slowly at the end. Its cell stays.
class GameFieldObjectMoveAction : public Action {
public:
    GameFieldObjectMoveAction(const GameFieldObjectPtr& target, Point2D position, float duration);

    void onActionUpdate() override;
    void onActionFinish() override;

private:
    void MoveTo(Point2D position) const;

    std::weak_ptr<GameFieldObject> _targetObject;
    Point2D _targetPosition;
    Point2D _startPosition;
    float _duration;
    float _time = 0.0f;
};

/// Ticks one object every frame, for an object that no field ticks.
class GameFieldObjectUpdater : public engine::Component {
public:
    void SetGameFieldObject(const GameFieldObjectPtr& object) { _gameFieldObject = object; }

    void OnFrame() override;

private:
    std::weak_ptr<GameFieldObject> _gameFieldObject;
};

} // namespace brumvale
