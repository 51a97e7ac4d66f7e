#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/actions/action.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brumvale {

class FriendFieldController;

/// One action on a friend's building, on the serial use queue: the building pops, and after a short delay
/// the reward is taken. It may outlive its visit: it then finishes at its next update and credits the reward
/// without flying it, and never touches the visit again.
class ActionUseFriend final : public Action {
public:
    /// Fixed steps between the pop and the reward; the collecting booster shortens it.
    static constexpr std::uint32_t COLLECT_DELAY_FRAMES = 30;

    ActionUseFriend(const std::shared_ptr<FriendFieldController>& controller,
                    const GameFieldObjectPtr& object);

    const GameFieldObjectPtr& gameFieldObject() const { return _gameFieldObject; }

    void onActionInit() override;
    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionCanceled() override;
    void onActionKilled() override;

private:
    /// Null once the visit is over.
    FriendFieldController* LiveVisit() const;

    std::weak_ptr<FriendFieldController> _friendFieldController;
    GameFieldObjectPtr _gameFieldObject;
    std::uint32_t _frameCounter = 0;
    std::uint32_t _framesTotal = 0;
    PlayerPtr _player;
    std::string _actionType;
};

} // namespace brumvale
