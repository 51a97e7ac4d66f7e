#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "fieldview/life/pedestrian_path.h"

#include <string>

namespace brumvale {

namespace engine {
class Animator;
class SpriteView;
} // namespace engine

/// One pedestrian, a child of the road piece that they are on. They fade in, walk their path, cross the road
/// if it ends at a crosswalk, and fade out. They are pooled: each start begins afresh.
class AnimatedPedestrians : public engine::Component {
public:
    enum Phase {
        STATE_NONE,
        STATE_APPEARS,
        STATE_WALK_TO_CROSS,
        STATE_WAIT,
        STATE_CROSS,
        STATE_DISAPPEARS,
        STATE_WALK,
    };

    /// The template: a new one at the top of the scene.
    static AnimatedPedestrians& Create();

    /// A walk: SetPath, then StartWalk.
    void SetPath(PedestrianPath path);
    void StartWalk();

    /// Only a crossing: the crosswalk and its Direction, then StartMove.
    void SetGameFieldObject(GameFieldObject* piece) { _gfo = piece; }
    void SetDirection(int direction) { _direction = direction; }
    void StartMove();

    /// Asks to be removed.
    void Kill() { RemovePedestrian.Emit(*this); }

    Phase State() const { return _state; }
    void SetState(Phase state) { _state = state; }
    /// The animation for what they are doing, such as "walk_left".
    std::string GetTrigger() const;
    /// For debugging: marks the four sides of the piece's cell.
    void highlightPedestrian() const;

    void OnFrame() override;

    engine::Signal<AnimatedPedestrians&> RemovePedestrian;
    /// World units a second.
    float speed = 0.0f;

private:
    enum ActionType { ACTION_CROSS = 1, ACTION_WALK = 2 };

    void Go();
    void UpdateRendererMaterial();
    void Enter(Phase state);
    void StepOnto(GameFieldObject& piece, bool inFront);
    void TakeOrderOfPiece();
    /// Each gives true once it is done.
    bool MoveTo(engine::Vec2 target, float arrivalRadius);
    bool FadeIn(float rate);
    void FadeOut(float rate);

    void Walking();
    void OnLegWalked();
    void Crossing();
    void WaitAtKerb();
    void CrossRoad();
    bool IsVehicleOnCrossing() const;
    GameFieldObjectRoadData* RoadData() const;
    engine::Vec2 TargetWalk() const;
    engine::Vec2 TargetCross() const;

    engine::Handle<GameFieldObject> _gfo;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::SpriteView> _sprite;
    PedestrianPath _path;
    /// Empty when they only cross.
    PedestrianStep _activeRoad;
    int _pathIndex = 0;
    int _direction = 0;
    engine::Vec2 _posTargetWalk{0.0f};
    engine::Vec2 _posTargetCross{0.0f};
    Phase _state = STATE_NONE;
    ActionType _actionType = ACTION_CROSS;
    /// Their own speed while they hurry; else 0.
    float _backSpeed = 0.0f;
    float _timer = 0.0f;
};

} // namespace brumvale
