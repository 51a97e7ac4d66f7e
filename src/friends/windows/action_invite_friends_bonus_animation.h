#pragma once

#include "engine/core/delegate.h"
#include "foundation/actions/action.h"
#include "foundation/fwd.h"

#include <cstdint>

namespace brumvale {

/// Bobs the picture of an invitation's bonus up and back for a moment, and leaves it where it began.
class ActionInviteFriendsBonusAnimation : public Action {
public:
    /// How far it rises, in display units.
    static constexpr std::int32_t Y_OFFSET = 10;
    /// In fixed steps.
    static constexpr std::uint32_t DELAY = 15;

    ActionInviteFriendsBonusAnimation(FSpritePtr sprite,
                                      engine::Delegate<ActionInviteFriendsBonusAnimation&> onComplete);

    const FSpritePtr& sprite() const { return _sprite; }

    void onActionUpdate() override;
    void onActionFinish() override;

private:
    FSpritePtr _sprite;
    std::uint32_t _delayCounter = 0;
    std::int32_t _originY;
    engine::Delegate<ActionInviteFriendsBonusAnimation&> _onCompleteCallback;
};

} // namespace brumvale
