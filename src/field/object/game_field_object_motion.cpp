/*
 * Moves an object's picture a step per update along a slowing curve, and ticks a single object
 * from the engine's frame; both hold it weakly and do nothing once it is gone.
 */
#include "field/object/game_field_object_motion.h"

#include "engine/scene/clock.h"
#include "field/object/game_field_object.h"

namespace brumvale {

GameFieldObjectMoveAction::GameFieldObjectMoveAction(const GameFieldObjectPtr& target, Point2D position,
                                                     float duration)
    : _targetObject(target), _targetPosition(position), _startPosition(target->x(), -target->y()),
      _duration(duration) {}

void GameFieldObjectMoveAction::onActionUpdate() {
    _time += engine::Time().delta;
    if (_time >= _duration) {
        finishAction();
        return;
    }
    // The square slows the glide: at half time 0.5 becomes 0.25, so a quarter of the way is left.
    // A zero duration has finished above, before this division.
    const float remaining = 1 - _time / _duration;
    MoveTo(Point::interpolate(_startPosition, _targetPosition, remaining * remaining));
}

void GameFieldObjectMoveAction::onActionFinish() {
    MoveTo(_targetPosition);
}

void GameFieldObjectMoveAction::MoveTo(Point2D position) const {
    if (const GameFieldObjectPtr object = _targetObject.lock()) {
        object->setX(position.x);
        object->setY(position.y);
    }
}

void GameFieldObjectUpdater::OnFrame() {
    if (const GameFieldObjectPtr object = _gameFieldObject.lock()) {
        object->update();
    }
}

} // namespace brumvale
