#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/actions/action.h"
#include "transport/fwd.h"

#include <vector>

namespace brumvale {

class Vehicle3dSprite;

/// One leg of the helicopter's flight, along a curve that leaves in its present heading, banking into the
/// turns. A sped-up leg runs twelve times as fast.
class ActionMoveHelicopterAnimation : public Action {
public:
    /// How a leg eases: `dep` sets off slowly, `arr` comes in slowly, `by` keeps its pace.
    enum class Type { dep = 0, arr = 1, by = 2 };

    static constexpr float kSpeedUp = 12;

    ActionMoveHelicopterAnimation(VehicleVOPtr vehicle, engine::Vec2 isoStart, engine::Vec2 isoFinish,
                                  float startAngle, Type type, int duration);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

    void Speedup() { _speedupUsed = true; }
    bool speedupUsed() const { return _speedupUsed; }
    void TranslateIso(float dx, float dy);
    const std::vector<engine::Vec2>& curvePoints() const { return _curvePoints; }

    /// The control points of a leg that leaves `start` heading `yaw` for `finish`.
    static std::vector<engine::Vec2> CurveFor(engine::Vec2 start, engine::Vec2 finish, float yaw);

private:
    engine::Vec2 PointAt(float u) const;

    VehicleVOPtr _vehicle;
    engine::Handle<Vehicle3dSprite> _sprite;
    bool _speedupUsed = false;
    engine::Vec2 _isoStart;
    engine::Vec2 _isoFinish;
    float _targetAngle = 0;
    float _startAngle;
    engine::Vec2 _pointCurr{};
    std::vector<engine::Vec2> _curvePoints;
    bool _allowZRotate = false;
    Type _type;
    int _duration;
    float _time = 0;
};

} // namespace brumvale
