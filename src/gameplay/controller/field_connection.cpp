/*
 * Joins the field and its view to the game controller without either knowing its class. One
 * ControllerLink implements all three interfaces and forwards each call to the controller or to a
 * manager reached through it. ConnectField installs that object in FieldLinks and FieldScene, and
 * DisconnectField empties the same three places when the session ends.
 */
#include "gameplay/controller/field_connection.h"

#include "content/player/player_self.h"
#include "field/field_links.h"
#include "field/game_field.h"
#include "fieldview/field_scene.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/finish_building_helper.h"
#include "transport/facade/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

// Holds no game state of its own, so each answer reflects the controller at the moment of the
// call.
class ControllerLink final : public FieldGameplay, public FieldEconomy, public FieldSceneHost {
public:
    explicit ControllerLink(GameController& controller) : _game(controller) {}

    int gameMode() const override { return _game->gameMode(); }
    int buildMode() const override { return _game->buildMode(); }
    GameFieldObjectPtr objectInHand() const override { return _game->objectInHand(); }
    GameViewPort* viewPort() const override { return &_game->viewPort(); }

    void onGrowComplete(const GameFieldObjectPtr& plant) override { _game->onGrowComplete(plant); }
    void openBuilding(const GameFieldObjectPtr& building) override { _game->openBuilding(building); }
    void onBuildingComplete(const GameFieldObjectPtr& building) override {
        _game->onBuildingComplete(building);
    }
    void onUpgradeFinished(const GameFieldObjectPtr& building, const LibraryItemPtr& next) override {
        _game->onUpgradeFinished(building, next);
    }
    void registerGeneratorBuildingPendingCollection(const GameFieldObjectPtr& building) override {
        _game->registerGeneratorBuildingPendingCollection(building);
    }
    void onBuildingAwaitsFinish(const GameFieldObjectPtr& building, bool waiting) override {
        if (waiting) {
            _game->finishBuildingHelper().AddBuildig(building);
        } else {
            _game->finishBuildingHelper().RemoveBuilding(building);
        }
    }

    int getResourceValue(std::string_view itemId) const override { return _game->getResourceValue(itemId); }
    void modifyResourceValue(std::string_view itemId, int delta) override {
        _game->modifyResourceValue(itemId, delta);
    }
    bool LacksRoomFor(const LibraryItemPtr& item, int count) const override {
        // The last argument makes the check a silent one: the field is asking a question, and the
        // player should see no refusal. The result is inverted, so true means that the items do
        // not fit.
        return !_game->CheckCanAddMoreToInventory(item, count, false);
    }
    bool isAnyDiscountsActive() const override { return _game->discounts().isAnyDiscountsActive(); }
    bool IsFortuneWheelUsedToday() const override { return _game->playerSelf().fortuneWheelToday > 0; }

    GameFieldPtr ownField() const override {
        // Shares ownership with the controller's own pointer instead of starting a second count.
        // This needs a field that already lives in a shared_ptr, as the one made in
        // postInstantiate does.
        return std::static_pointer_cast<GameField>(_game->field().shared_from_this());
    }
    GameFieldPtr visitedField() const override {
        const FriendFieldController* visit = _game->friendFieldController();
        return visit ? visit->field() : nullptr;
    }
    void UpdateTransportLights() override {
        // The player's own town is refreshed even during a visit, because its field goes on
        // running behind the friend's.
        transport::TransportManager::Instance().UpdateLights();
        if (FriendFieldController* visit = _game->friendFieldController()) {
            visit->UpdateTransportLights();
        }
    }
    void StartRainfall() override { _game->StartRainfall(); }
    void FinishRainfall() override { _game->FinishRainfall(); }
    void OnCameraTranslate() override { UserInterface::Instance().GetHomeHud().OnCameraTranslate(); }

private:
    engine::Handle<GameController> _game;
};

} // namespace

void ConnectField(GameController& controller) {
    const auto link = std::make_shared<ControllerLink>(controller);
    FieldLinks::Get().gameplay = link;
    FieldLinks::Get().economy = link;
    FieldScene::SetHost(link);
}

void DisconnectField() {
    // Looks the links up without insisting on them, since they may already be gone when the
    // session is torn down.
    if (FieldLinks* links = engine::Scene::Find<FieldLinks>()) {
        links->gameplay = nullptr;
        links->economy = nullptr;
    }
    if (FieldScene::host()) {
        FieldScene::SetHost(nullptr);
    }
}

} // namespace brumvale
