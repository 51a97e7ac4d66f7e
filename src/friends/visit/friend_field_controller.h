#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"
#include "field/fwd.h"
#include "fieldview/ground/game_ground.h"
#include "gameplay/controller/game_controller_interface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

class ActionLoadFriendField;
class GameController;
class GameViewPort;
class GrowManager;
class TransportManager;

/// One visit to a friend's field. It owns the friend's field, which the viewport shows in place of the
/// player's, and the roads, traffic and growth that run on it, while the player's own field keeps running
/// behind it. It counts the actions that the player may make there and the buildings already helped.
///
/// Made by GameController::visitOtherField, which also ends it. Whatever outlives the visit, such as a
/// friend action still on the use queue, holds it weakly and asks `destroyed`.
class FriendFieldController final : public engine::Tracked,
                                    public IGameController,
                                    public std::enable_shared_from_this<FriendFieldController> {
public:
    /// Shows the friend's field, empty at first, and starts loading it behind the loading screen.
    static std::shared_ptr<FriendFieldController> Create(PlayerPtr player, GameViewPort& viewPort);
    FriendFieldController(PlayerPtr player, GameViewPort& viewPort);
    ~FriendFieldController() override;
    FriendFieldController(const FriendFieldController&) = delete;
    FriendFieldController& operator=(const FriendFieldController&) = delete;

    /// Null once the visit is over.
    const GameFieldPtr& field() const { return _field; }
    const PlayerPtr& player() const { return _player; }
    bool initialized() const { return _initialized; }
    /// The visit is over.
    bool destroyed() const { return _destroyed; }
    /// The actions allowed during this visit; 0 until the field has loaded.
    std::uint32_t numOfCanClickObjects() const { return _numOfCanClickObjects; }

    /// Ends the visit: the viewport and the ground show the player's own field again.
    void destroy();
    /// One tick of the friend's roads and growth.
    void update();
    void UpdateTransportLights();

    // ---- loading
    /// Registers each object that the load puts on the field; refused once the field is initialised.
    void onFieldObjectAdded(const GameFieldObjectPtr& object) override;
    void OnInventoryLoaded(std::map<std::string, std::string> inventory);
    /// The friend's amount; 0 before the inventory has come or for an item that it lacks.
    int getResourceValue(std::string_view itemId) const override;
    void handlerFieldInitialized();

    // ---- actions, in friend_field_controller_actions.cpp
    /// A tap on the friend's field. The object may be null.
    void OnViewPortClick(const GameFieldObjectPtr& object);
    /// A friend action on the building has paid its reward.
    void onBuildingBonusCollect(const GameFieldObjectPtr& object);
    /// With `initialize`, or once `clicked` holds the allowance, gives every building not in it the state
    /// that offers an action exactly when more are allowed.
    void updateStateForAllFieldObjects(const GameFieldObjects& clicked, bool initialize);
    static void updateStateForFieldObject(const GameFieldObjectPtr& object, bool canCollect);

private:
    GameFieldPtr _field;
    std::unique_ptr<TransportManager> _transportManager;
    std::unique_ptr<GrowManager> _growManager;
    engine::Handle<GameController> _gameController;
    std::weak_ptr<GameViewPort> _viewPort;
    PlayerPtr _player;
    std::optional<std::map<std::string, std::string>> _inventory;
    std::shared_ptr<ActionLoadFriendField> _loadAction;
    bool _initialized = false;
    bool _destroyed = false;
    std::uint32_t _numOfCanClickObjects = 0;
    /// The buildings acted on during this visit, in the order of the taps.
    GameFieldObjects _clickedFieldObjects;
    GameGround::IslandStateEnum _ownIslandState = GameGround::IslandStateEnum::Locked;
};

} // namespace brumvale
