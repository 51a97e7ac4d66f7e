/*
 * Counts updates to move a sprite along half a sine wave, then restores its position and reports
 * completion to the caller.
 */
#include "friends/windows/action_invite_friends_bonus_animation.h"

#include "foundation/display/display_object_container.h"

#include <cmath>
#include <numbers>

namespace brumvale {

ActionInviteFriendsBonusAnimation::ActionInviteFriendsBonusAnimation(
    FSpritePtr sprite, engine::Delegate<ActionInviteFriendsBonusAnimation&> onComplete)
    : _sprite(std::move(sprite)),
      // What setY was given: y() reads it negated.
      _originY(static_cast<std::int32_t>(-_sprite->y())), _onCompleteCallback(std::move(onComplete)) {}

void ActionInviteFriendsBonusAnimation::onActionUpdate() {
    ++_delayCounter;
    // Up and back once, in half a sine.
    const double progress = static_cast<double>(_delayCounter) / DELAY;
    // At step 5 of 15 the sine is about 0.87, so the sprite is about 8.7 units from its start.
    _sprite->setY(_originY - Y_OFFSET * std::sin(progress * std::numbers::pi));
    if (_delayCounter >= DELAY) {
        finishAction();
    }
}

void ActionInviteFriendsBonusAnimation::onActionFinish() {
    // Sets the exact start, free of rounding in the sine.
    _sprite->setY(_originY);
    if (_onCompleteCallback) {
        _onCompleteCallback(*this);
    }
}

} // namespace brumvale
