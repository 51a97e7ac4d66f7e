/*
 * Signs the player in to the game server and then collects what it knows of the listed players, as
 * a chain of requests in which each reply leads to the next. Start sends the init packet; its
 * reply sets up modules, session, version and time, and then the user ids are split into two
 * queues. The queue of players in the game is emptied first, batch by batch, and then the other
 * one. The step finishes when both are empty.
 */
#include "server/launch/action_initialize_vt_api.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "field/game_field.h"
#include "foundation/loading/version.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/error.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/main.h"
#include "server/social/social_manager.h"
#include "services/push/push_service.h"
#include "shop/ads/ads_manager.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

void InitializeModules(const Json& response) {
    engine::LogInfo("Initialize modules");
    std::vector<std::string> modules;
    // A reply without a module list leaves the vector empty, so the managers below are still
    // initialized, with false for their module. Entries that are not texts are passed over.
    if (const auto list = response.find("modules"); list != response.end() && list->is_array()) {
        for (const Json& name : *list) {
            if (name.is_string()) {
                modules.push_back(name.get<std::string>());
            }
        }
    }
    const auto listed = [&](std::string_view name) { return CollectionsUtils::Contains(modules, name); };
    GameController& controller = GameController::Current();
    // The cast to GameField is not checked at run time, and shared_from_this needs a field that is
    // already owned by a shared_ptr; it throws otherwise.
    controller.GetSafeManager().Initialize(
        listed("safe"), std::static_pointer_cast<GameField>(controller.field().shared_from_this()),
        SafeManager::GenerationModeEnum::ByActions, /*levelUpOnBuyout=*/true);
    controller.GetAdsManager().Initialize(listed("ads"));
    VantrelGlobals::ApplyModules(modules);
}

// Removes the ids it returns from the queue, which is what makes the request loops end: 120 ids go
// out as 50, 50 and 20, and the next round finds the queue empty. Ids are taken from the front and
// joined with commas.
std::string TakeBatch(std::deque<std::string>& ids) {
    std::vector<std::string> batch;
    while (!ids.empty() && batch.size() < ActionInitializeVTApi::kFriendsPerBatch) {
        batch.push_back(CollectionsUtils::Shift(ids));
    }
    return StringUtils::Join(batch, ",");
}

// True for the JSON value true alone: the number 1 and the text "true" both give false. A missing
// key throws.
bool Flag(const Json& entry, const char* key) {
    return entry.at(key) == true;
}

// A value that is no whole number, such as the text "3", counts as 0, but a missing key throws.
int Integer(const Json& entry, const char* key) {
    return entry.at(key).is_number_integer() ? entry.at(key).get<int>() : 0;
}

void ReadFriendInGame(const Json& entry, Player& player) {
    player.level = Integer(entry, "level");
    player.setCanSendGift(Flag(entry, "can_gift"));
    player.can_ask = Flag(entry, "can_ask");
    player.can_take_bonus = Flag(entry, "can_take_bonus");
    // Both forms are accepted here. Flag gives false for the number 1 and Integer gives 0 for
    // true, so neither test could stand in for the other.
    player.sleeping = Flag(entry, "sleeping") || Integer(entry, "sleeping") != 0;
    player.setCanSendResponseForRequest(Flag(entry, "can_response"));
    player.numOfFriendActionsToday = Integer(entry, "actions");
}

void ReadFriendNotInGame(const Json& entry, Player& player) {
    player.can_take_bonus = Flag(entry, "can_take_bonus");
}

/// A refused batch is no reason to stop: its friends keep their defaults.
void ReadFriends(const Json& response, void (*read)(const Json&, Player&)) {
    if (const auto error = response.find("error"); error != response.end()) {
        engine::LogError("Error loading friends data {}",
                         error->is_string() ? error->get<std::string>() : error->dump());
        return;
    }
    engine::LogInfo("Parsing friends data");
    for (const Json& entry : response.at("data")) {
        // Entries for a uid that the player list does not know are passed over.
        if (const PlayerPtr player =
                PlayerList::getInstance().getPlayerById(entry.at("uid").get<std::string>())) {
            read(entry, *player);
        }
    }
}

} // namespace

void ActionInitializeVTApi::Start() {
    SocialManager& social = SocialManager::instance();
    VantrelNetwork& network = VantrelNetwork::instance();
    // The network is given its server group before any packet is sent, and the viewer id is
    // checked before the init packet is built, so a player without an id stops the launch here
    // with no request made.
    network.Initialize(social.GetServerGroup());
    network.VIEWER_ID = social.UserId().value_or("");
    if (network.VIEWER_ID.empty()) {
        throw Error("VTApi initialization error, viewerId required");
    }
    GameController::Current().playerSelf().socialUserInfo()->uid = network.VIEWER_ID;

    // An empty optional means that there is no init packet for the current social network, and the
    // launch cannot go on without one.
    std::optional<Packet> init = social.CreateInitPacket();
    if (!init) {
        throw Error("Unsupported SocialNetwork");
    }
    SendNow(std::move(*init), {this, &ActionInitializeVTApi::onResponseInitPacket});
}

void ActionInitializeVTApi::onResponseInitPacket(const Json& response) {
    // A copy is stripped for the log so that the session id is not written there; the untouched
    // reply still supplies it further down.
    Json withoutSession = response;
    withoutSession.erase("session");
    engine::LogInfo("onResponseInitPacket response {}", withoutSession.dump());
    Main* app = Main::Existing();
    // Tested ahead of the general error check, which would otherwise return first and leave the
    // player without a new sign-in or a window.
    if (response.value("error", "") == Packet::ErrorBadToken) {
        // Without the app component to sign in again, it is just one more refusal.
        app ? app->SignInAfresh() : VantrelGUI::instance().openConnectionWindow(Packet::ErrorBadToken);
        return;
    }
    // Any other refusal ends here: no session is set, no friends are asked for, and this method
    // does not finish the step.
    if (response.contains("error")) {
        return;
    }
    if (app) {
        app->OnSignInAccepted();
    }
    InitializeModules(response);

    VantrelNetwork& network = VantrelNetwork::instance();
    // The session id is in place before LoadFriends sends the next packets. The version must be
    // set before the step finishes, since the launch chain reads the content addresses from it at
    // that moment.
    network.SESSION_ID = response.at("session").get<std::string>();
    Version::Initialize(response.at("version").get<std::string>());
    TimeManager::Instance().Initialize(JsonUtils::GetUInt(response, "server_time"));
    services::PushService::Get().SendTags(
        {{"uid", network.VIEWER_ID}, {"network", SocialManager::instance().GetServerGroup()}});
    LoadFriends();
}

void ActionInitializeVTApi::LoadFriends() {
    // The inGame flag as it stands now decides the queue, and the queue decides which request and
    // which reader a player gets. Both queues are filled before the first request goes out.
    for (const PlayerPtr& player : PlayerList::getInstance().players()) {
        (player->inGame ? _friendsList : _friendsNotInGame).push_back(player->userId());
    }
    engine::LogInfo("Loading friends {} / {}", _friendsList.size(), _friendsNotInGame.size());
    LoadFriendsInGame();
}

void ActionInitializeVTApi::LoadFriendsInGame() {
    engine::LogInfo("Loading in game friends");
    // Reached again after each reply, so this test is both the end of the loop and the way past it
    // when there was nobody to ask about.
    if (_friendsList.empty()) {
        LoadFriendsNotInGame();
        return;
    }
    const PlayerList& players = PlayerList::getInstance();
    // A total over the whole list, not the size of this batch: with 12 players in the game, 3 of
    // them virtual, it is 12 - 3 - 1 = 8, however many ids the batch holds.
    const uint32_t realFriends = players.numOfPlayersInGame() - players.numOfPlayersVirtual() - 1;
    SendNow(
        Packet(Packet::METHOD_LOAD_FRIENDS_DATA, {{Packet::FIELD_ADDITIONAL_PARAMS, TakeBatch(_friendsList)},
                                                  {Packet::FIELD_QTY, realFriends}}),
        {this, &ActionInitializeVTApi::LoadFriendsDataCallback});
}

void ActionInitializeVTApi::LoadFriendsDataCallback(const Json& response) {
    ReadFriends(response, &ReadFriendInGame);
    // Goes on after a refused batch too. Its ids have already left the queue, so they are not
    // asked about again.
    LoadFriendsInGame();
}

void ActionInitializeVTApi::LoadFriendsNotInGame() {
    engine::LogInfo("Loading not in game friends");
    PlayerList& players = PlayerList::getInstance();
    if (_friendsNotInGame.empty()) {
        // Sorted once, after the replies for both queues have been applied to the players.
        players.sortPlayers();
        finishAction();
        return;
    }
    // Again the total and not the batch size: 40 players with 12 of them in the game give 28.
    const size_t notInGame = players.players().size() - players.numOfPlayersInGame();
    SendNow(Packet(Packet::METHOD_LOAD_FRIENDS_DATA2,
                   {{Packet::FIELD_ADDITIONAL_PARAMS, TakeBatch(_friendsNotInGame)},
                    {Packet::FIELD_QTY, notInGame}}),
            {this, &ActionInitializeVTApi::LoadFriendsNotInGameCallback});
}

void ActionInitializeVTApi::LoadFriendsNotInGameCallback(const Json& response) {
    ReadFriends(response, &ReadFriendNotInGame);
    LoadFriendsNotInGame();
}

void ActionInitializeVTApi::onActionFinish() {
    MoveBarTo(LaunchProgress::kServerApi);
    _stopwatch.Log("Initialize VTApi");
}

} // namespace brumvale
