/*
 * Spawns, moves and recycles snowflakes tick by tick. init queues the action that builds the angle
 * table and, if the animation is enabled, the animation behind it; update does nothing until the
 * table has been handed over, because a flake's velocity is looked up there. A flake is taken from
 * the hidden ones or newly made, given a start, a direction and a life, and moved until that life
 * is over, when it is hidden and kept for reuse.
 */
#include "fieldview/weather/snowfall.h"

#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/picking/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/clock.h"
#include "foundation/actions/action_manager.h"

#include <cmath>

namespace brumvale {
namespace {

constexpr int kAngleStep = 5;
// Entries run from 0 to 235 degrees; the lookup for a falling flake needs those up to 180, which
// is entry 36.
constexpr std::size_t kAngles = 48;
constexpr std::size_t kAnglesPerTick = 10;
/// How far outside the area a flake starts.
constexpr double kMargin = 50;
/// A flake from a side starts in this upper share of the height; one from the top aims below this share.
constexpr double kSideStartShare = 0.8;
// A flake from the top aims at a depth of 0.3 to 1.3 heights, so it has a real way to fall.
constexpr double kShortestFallShare = 0.3;

class ActionSnowfallAnimation : public Action {
public:
    explicit ActionSnowfallAnimation(Snowfall& snowfall) : _snowfall(snowfall) {}

    void onActionUpdate() override {
        if (_snowfall) {
            _snowfall->update();
        }
    }

private:
    engine::Handle<Snowfall> _snowfall;
};

void StartOnSnowQueue(const ActionPtr& action) {
    ActionManager::instance().startAction(action, GameConstants::SNOWFALL_ANIMATION_QUEUE);
}

} // namespace

/// Fills the table of cosines and sines over a few ticks.
class ActionSnowfallInit : public Action {
public:
    explicit ActionSnowfallInit(Snowfall& snowfall) : _snowfall(snowfall) {}

    void onActionUpdate() override {
        // `end` is fixed once, as the size grows inside the loop. The table reaches 10, 20, 30, 40
        // and 48 entries, so the fifth tick finishes the action.
        for (const std::size_t end = std::min(kAngles, cosines.size() + kAnglesPerTick);
             cosines.size() < end;) {
            const double angle = static_cast<float>(cosines.size() * kAngleStep) * engine::kPi / 180.0f;
            cosines.push_back(std::cos(angle));
            sines.push_back(std::sin(angle));
        }
        if (cosines.size() >= kAngles) {
            finishAction();
        }
    }

    void onActionFinish() override {
        if (_snowfall) {
            _snowfall->handlerSnowfallInit(*this);
        }
    }

    std::vector<double> cosines;
    std::vector<double> sines;

private:
    engine::Handle<Snowfall> _snowfall;
};

Snowflake::Snowflake() {
    setSprite(engine::Sprite::Find("smoke"));
    // A flake must not catch a tap that is meant for the field.
    if (auto* collider = node().Get<engine::SpriteCollider>()) {
        collider->Destroy();
    }
}

// The animation action would otherwise stay on its queue with nothing left to move, since its
// handle does not end it.
Snowfall::~Snowfall() {
    StopAnimation();
}

void Snowfall::init(int width, int height) {
    if (_isInited) {
        engine::LogError("Snowfall is already inited");
    }
    onScreenResize(width, height);
    // The animation never ends by itself, so one that is queued already has to make way.
    const bool enabled = _isAnimationEnabled;
    setIsAnimationEnabled(false);
    StartOnSnowQueue(std::make_shared<ActionSnowfallInit>(*this));
    // Queued behind the table's action, so that its ticks come once the table is there.
    setIsAnimationEnabled(enabled);
}

void Snowfall::handlerSnowfallInit(const ActionSnowfallInit& task) {
    _cos = task.cosines;
    _sin = task.sines;
    _isInited = true;
}

void Snowfall::onScreenResize(int width, int height) {
    _screenWidth = width;
    _screenHeight = height;
}

void Snowfall::setIsAnimationEnabled(bool enabled) {
    if (std::exchange(_isAnimationEnabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        const auto animation = std::make_shared<ActionSnowfallAnimation>(*this);
        _actionAnimation = animation;
        StartOnSnowQueue(animation);
        return;
    }
    while (!_snowflakes.empty()) {
        Retire(_snowflakes.size() - 1);
    }
    StopAnimation();
}

void Snowfall::StopAnimation() {
    // The member is emptied before the action ends, so a call that comes back here from a listener
    // finds nothing to stop.
    if (const ActionPtr animation = std::exchange(_actionAnimation, {}).lock()) {
        // One that is still waiting cannot be finished, and would block the queue for good.
        animation->isNew() ? animation->cancelAction() : animation->finishAction();
    }
}

void Snowfall::scroll(double sx, double sy) {
    // A NaN left by the previous call skips the move, and this call only records the new position.
    // Otherwise a scroll from 100 to 130 shifts each flake by -30.
    if (!std::isnan(_oldScrollX) && !std::isnan(_oldScrollY)) {
        for (const auto& flake : _snowflakes) {
            flake->setX(flake->x() - (sx - _oldScrollX));
            flake->setY(flake->down() - (sy - _oldScrollY));
        }
    }
    _oldScrollX = sx;
    _oldScrollY = sy;
}

void Snowfall::update() {
    if (!_isAnimationEnabled || !_isInited) {
        return;
    }
    // At most one flake joins in a tick, so a full fall takes at least 50 ticks to build up.
    if (_snowflakes.size() < MAX_SNOWFLACKES) {
        respawnSnowflake(TakeSnowflake());
    }
    // Runs backwards because Retire closes the gap at i: the flakes that move down a place have
    // been handled already.
    for (std::size_t i = _snowflakes.size(); i-- > 0;) {
        Snowflake& flake = *_snowflakes[i];
        flake.setX(flake.x() + flake.velX);
        flake.setY(flake.down() + flake.velY);
        flake.lifeTime -= engine::Time().delta;
        if (flake.lifeTime <= 0) {
            Retire(i);
            continue;
        }
        // The size follows the life left out of the full 20 seconds, not out of the flake's own:
        // one given 12 seconds shows at about 0.6 from its first tick.
        const double ratio = flake.lifeTime / SNOWFLAKE_LIFETIME;
        flake.setScaleX(ratio);
        flake.setScaleY(ratio);
        KeepInside(flake);
    }
}

void Snowfall::KeepInside(Snowflake& flake) const {
    if (flake.x() < -(_screenWidth + kMargin)) {
        flake.setX(_screenWidth + kMargin);
    } else if (flake.x() > _screenWidth - kMargin) {
        flake.setX(-kMargin);
    }
    if (flake.down() > _screenHeight + kMargin) {
        flake.setY(_screenHeight + kMargin);
    } else if (flake.down() < kMargin - _screenHeight) {
        flake.setY(-kMargin);
    }
}

void Snowfall::Retire(std::size_t index) {
    _snowflakes[index]->setVisible(false);
    _snowflakesQueue.push_back(std::move(_snowflakes[index]));
    _snowflakes.erase(_snowflakes.begin() + static_cast<std::ptrdiff_t>(index));
}

// A reused flake still has its old place, scale and life, so respawnSnowflake has to follow. The
// reference stays valid when the vector grows, as the vector holds pointers.
Snowflake& Snowfall::TakeSnowflake() {
    if (_snowflakesQueue.empty()) {
        return *_snowflakes.emplace_back(addChild(std::make_shared<Snowflake>()));
    }
    Snowflake& flake = *_snowflakes.emplace_back(std::move(_snowflakesQueue.back()));
    _snowflakesQueue.pop_back();
    flake.setVisible(true);
    return flake;
}

void Snowfall::respawnSnowflake(Snowflake& flake) const {
    const double span = _screenWidth + 2 * kMargin;
    double startX = 0;
    double startY = -kMargin;
    double finishY = 0;
    if (engine::RandomValue() >= 0.5f) {
        startX = engine::RandomValue() > 0.5f ? -kMargin : _screenWidth + kMargin;
        startY += kSideStartShare * _screenHeight * engine::RandomValue();
        finishY = startY + engine::RandomValue() * _screenHeight;
    } else {
        startX = engine::RandomValue() * span - kMargin;
        finishY = (kShortestFallShare + engine::RandomValue()) * _screenHeight;
    }
    const double dx = std::trunc(engine::RandomValue() * span) - kMargin - startX;
    const double dy = finishY - startY;

    flake.setX(startX);
    flake.setY(startY);
    flake.setScaleX(1);
    flake.setScaleY(1);
    // No flake rises, so the angle lies within 0..180 degrees.
    const float degrees =
        std::atan2(static_cast<float>(dy), static_cast<float>(dx)) / engine::kRadiansPerDegree;
    // Rounds down to a step of five degrees: 93 gives entry 18, which is 90 degrees, straight
    // down. at() throws on an empty table, which is why update waits for _isInited.
    const int entry = static_cast<int>(degrees) / kAngleStep;
    flake.velX = _cos.at(entry) * Snowflake::kSpeed;
    flake.velY = _sin.at(entry) * Snowflake::kSpeed;
    const double diagonalSquared = _screenWidth * _screenWidth + _screenHeight * _screenHeight;
    // The share is one of squares: in an area of 800 by 600, a way of 300 across and 400 down
    // gives 250000 / 1000000, so 5 seconds for half the diagonal. Longer ways are capped at the
    // full life.
    flake.lifeTime = SNOWFLAKE_LIFETIME * std::min(1.0, (dx * dx + dy * dy) / diagonalSquared);
}

} // namespace brumvale
