#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "transport/fwd.h"

namespace brumvale {

class ActionCircularMoveAerostatAnimation;
class ActionLinearMoveAerostatAnimation;
class AerostatSprite;

/// The aerostat's whole trip as one flight that lasts exactly the trip's time: it rises over its station,
/// goes round above it and comes down as the trip ends, its heading swinging gently from side to side. Found
/// on duty at the start of a game, it starts in the air. It follows the station if the player moves it.
class ActionOnDutyAerostatAnimation : public ComplexAction {
public:
    static constexpr float RADIUS_MAIN = 2.0f;
    static constexpr float OFFSET_WORLD_Y = 300.0f;
    static constexpr float WAGGLE_ANGLE = 40.0f;
    static constexpr float WAGGLE_DURATION = 10.0f;

    ActionOnDutyAerostatAnimation(VehicleVOPtr vehicle, GameFieldObjectPtr garage, bool skipDeparture);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

    /// Where it flies over a station's middle: the ground point drawn at the flight level, and the display
    /// points on the ground and up there.
    struct FlightPoints {
        engine::Vec2 flightIso;
        engine::Vec2 ground;
        engine::Vec2 high;
    };
    static FlightPoints PointsOver(engine::Vec2 center);
    /// Turns of about forty seconds that fill the time left: the length of one, and the main circle's turns.
    struct Plan {
        float turnSeconds;
        float mainTurns;
    };
    static Plan PlanFor(double timeLeft, bool skipDeparture);

private:
    void FollowStation();
    void Waggle();

    VehicleVOPtr _vehicle;
    GameFieldObjectPtr _garage;
    engine::Vec2 _isoGaragePoint{};
    bool _skipDeparture;
    engine::Handle<AerostatSprite> _sprite;
    float _waggleStartAngle = 0;
    float _waggleDir = 1;
    float _waggleTime = 0;
    std::shared_ptr<ActionLinearMoveAerostatAnimation> _actionTakeOff;
    std::shared_ptr<ActionLinearMoveAerostatAnimation> _actionLanding;
    std::shared_ptr<ActionCircularMoveAerostatAnimation> _actionCircleStart;
    std::shared_ptr<ActionCircularMoveAerostatAnimation> _actionCircleFinish;
    std::shared_ptr<ActionCircularMoveAerostatAnimation> _actionCircleMain;
};

} // namespace brumvale
