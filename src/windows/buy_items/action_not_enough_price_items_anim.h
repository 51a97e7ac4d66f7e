#pragma once

#include "foundation/actions/action.h"
#include "foundation/fwd.h"

namespace brumvale {

/// Shakes the picture of a price that the player cannot pay from side to side, and puts it back.
class ActionNotEnoughPriceItemsAnim : public Action {
public:
    /// In ticks.
    static constexpr int DELAY = 10;
    static constexpr int OFFSET_X = 4;
    static constexpr int NUM_OF_MOVES = 6;

    explicit ActionNotEnoughPriceItemsAnim(DisplayObjectPtr sprite);

    void onActionUpdate() override;
    void onActionFinish() override;

private:
    DisplayObjectPtr _sprite;
    int _origin;
    int _direction = -1;
    int _ticksLeft = DELAY;
};

} // namespace brumvale
