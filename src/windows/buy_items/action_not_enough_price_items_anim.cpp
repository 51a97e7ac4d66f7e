/*
 * Swings a sprite around its starting x for DELAY ticks, then puts it back and lets go of it, so
 * no update may follow onActionFinish.
 */
#include "windows/buy_items/action_not_enough_price_items_anim.h"

#include "foundation/display/display_object.h"

namespace brumvale {

ActionNotEnoughPriceItemsAnim::ActionNotEnoughPriceItemsAnim(DisplayObjectPtr sprite)
    : _sprite(std::move(sprite)), _origin(static_cast<int>(_sprite->x())) {}

void ActionNotEnoughPriceItemsAnim::onActionUpdate() {
    // 2 * 4 * 5 / 10 gives 4 a tick: from an origin of 100 the sprite goes to 96, 100, 104, 100
    // and so on.
    constexpr int kSpeed = 2 * OFFSET_X * (NUM_OF_MOVES - 1) / DELAY;
    _sprite->setX(_sprite->x() + kSpeed * _direction);
    if (_sprite->x() <= _origin - OFFSET_X) {
        _direction = 1;
    } else if (_sprite->x() >= _origin + OFFSET_X) {
        _direction = -1;
    }
    if (--_ticksLeft == 0) {
        finishAction();
    }
}

void ActionNotEnoughPriceItemsAnim::onActionFinish() {
    _sprite->setX(_origin);
    _sprite.reset();
}

} // namespace brumvale
