#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "server/launch/launch_step.h"

namespace brumvale {

class FriendFieldController;

/// Loads a friend's field behind the loading screen: the fixed parts of the map, the friend's own objects,
/// and the main road with its roadside. The field and its controller must outlast it, so the controller
/// cancels it when the visit ends first.
class ActionLoadFriendField final : public ComplexAction {
public:
    ActionLoadFriendField(const PlayerPtr& player, FriendFieldController& controller, GameField& field);

    void onActionFinish() override;

protected:
    void onCurrentActionCanceled(const ActionPtr& currAction) override;
};

/// Asks the server for the friend's profile and puts the friend's objects on the field. A reply that the
/// server refused leaves the step unfinished, behind the connection window that the refusal opened.
class ActionLoadFriendProgress final : public LaunchStep {
public:
    ActionLoadFriendProgress(PlayerPtr player, const GameFieldPtr& field)
        : _player(std::move(player)), _field(field) {}

    void onActionFinish() override;

private:
    void Start() override;
    void onResponseLoadPacket(const Json& reply);
    void PlaceObjects(const Json& objects);

    PlayerPtr _player;
    std::weak_ptr<GameField> _field;
};

} // namespace brumvale
