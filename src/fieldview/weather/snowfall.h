#pragma once

#include "foundation/display/display_object_container.h"

#include <vector>

namespace brumvale {

class Action;
class ActionSnowfallInit;

/// One flake; its numbers are display coordinates, with y growing downward.
class Snowflake : public FSprite {
public:
    /// Units a tick.
    static constexpr double kSpeed = 1.5;

    Snowflake();
    double down() const { return -y(); }

    double velX = 0;
    double velY = 0;
    /// Seconds left.
    double lifeTime = 0;
};

/// The flakes that fall in the winter seasons, each on a straight line through a rectangle, shrinking as its
/// life runs out. It is driven by two actions on a serial queue of its own: one makes the angle table, and
/// the next moves the flakes.
class Snowfall : public FSprite {
public:
    static constexpr int MAX_SNOWFLACKES = 50;
    static constexpr double SNOWFLAKE_LIFETIME = 20.0;

    ~Snowfall() override;

    /// The size of the area in which they fall.
    void init(int width, int height);
    void onScreenResize(int width, int height);
    bool isAnimationEnabled() const { return _isAnimationEnabled; }
    void setIsAnimationEnabled(bool enabled);
    /// Moves the flakes against the change of the scroll position.
    void scroll(double sx, double sy);

    /// One tick.
    void update();
    void handlerSnowfallInit(const ActionSnowfallInit& task);
    /// Those that are falling, oldest first.
    const std::vector<std::shared_ptr<Snowflake>>& snowflakes() const { return _snowflakes; }

private:
    Snowflake& TakeSnowflake();
    void respawnSnowflake(Snowflake& flake) const;
    void KeepInside(Snowflake& flake) const;
    void Retire(std::size_t index);
    void StopAnimation();

    std::vector<double> _cos;
    std::vector<double> _sin;
    std::vector<std::shared_ptr<Snowflake>> _snowflakes;
    /// Hidden, for reuse.
    std::vector<std::shared_ptr<Snowflake>> _snowflakesQueue;
    std::weak_ptr<Action> _actionAnimation;
    double _oldScrollX = 0;
    double _oldScrollY = 0;
    double _screenWidth = 0;
    double _screenHeight = 0;
    bool _isAnimationEnabled = false;
    bool _isInited = false;
};

} // namespace brumvale
