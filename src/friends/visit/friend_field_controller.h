#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "gameplay/controller/game_controller_interface.h"

#include <string_view>

namespace brumvale {

/// One visit to a friend's field, which has its own roads, traffic and growth while the player's are paused.
class FriendFieldController final : public IGameController {
public:
    const GameFieldPtr& field() const { return _field; }
    const PlayerPtr& player() const { return _player; }
    /// The visit is over.
    bool destroyed() const { return _destroyed; }

    /// Ends the visit and gives the viewport the player's field back.
    void destroy();
    void update();
    void UpdateTransportLights();
    /// The object may be null.
    void OnViewPortClick(const GameFieldObjectPtr& object);
    void onFieldObjectAdded(const GameFieldObjectPtr& object) override;
    int getResourceValue(std::string_view itemId) const override;

private:
    GameFieldPtr _field;
    PlayerPtr _player;
    bool _destroyed = false;
};

} // namespace brumvale
