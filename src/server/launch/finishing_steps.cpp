/*
 * Fetches the notifications that friends have sent, then completes the launch on the client. The
 * reply's entries are parsed one by one, gifts are passed on to the missions, and the list
 * replaces VantrelGlobals::NOTIFICATIONS before the step finishes. The closing step waits for no
 * reply: it does its work in Start and asks for the push service's id on finishing.
 */
#include "server/launch/finishing_steps.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "server/launch/player_steps.h"
#include "server/protocol/vantrel_network.h"
#include "services/push/push_service.h"
#include "shop/safe/safe_manager.h"

namespace brumvale {
namespace {

constexpr std::string_view kAcceptedTypes[] = {"gift",    "giftsent",      "invite_bonus",
                                               "request", "request_error", "wake_bonus"};
constexpr size_t kNotificationFields = 4;
constexpr int kPushTagDelayFrames = 5;
constexpr int kLogRuleLength = 107;

/// A last item that lacks its count is left out.
std::optional<PriceList> ParseBonus(const std::vector<std::string>& pieces) {
    // Reads pairs of item and count: "coins;5;gems" gives 5 coins, since gems has no count. A
    // single item gives an empty bonus, which is valid, whereas a count that is not an unsigned
    // number rejects the whole text.
    PriceList bonus;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const std::optional<uint32_t> count = TryParseUInt(pieces[i + 1]);
        if (!count) {
            return std::nullopt;
        }
        bonus.emplace_back(pieces[i], *count);
    }
    return bonus;
}

void StartMusic() {
    AudioManager& audio = AudioManager::Instance();
    audio.SetPlaylist({"Audio/music/mus_newyear_01", "Audio/music/mus_newyear_01", "Audio/music/mus_game_02",
                       "Audio/music/mus_game_01"});
    audio.PlayNextMusicAfterPause();
    audio.PlayAmbient("Audio/music/sfx_ambience_01");
}

void ReportPushUserId(const std::string& userId, const std::string& /*pushToken*/) {
    engine::LogInfo("{} sendInitPacket", std::string(kLogRuleLength, '*'));
    // The packet is reported first and the delay set after it, the order that LaunchStep::SendNow
    // uses too, here with 5 frames in place of 0.
    Report(Packet::METHOD_SET_TAG, {{"tag", "onesignal_user_id"}, {"value", userId}});
    VantrelNetwork::instance().setCustomDelay(kPushTagDelayFrames);
}

} // namespace

std::optional<NotificationVO> ActionLoadNotifications::Parse(std::string_view text) {
    const std::vector<std::string> fields = StringUtils::Split(text, '|');
    if (fields.size() < kNotificationFields || std::ranges::count(kAcceptedTypes, fields[0]) == 0) {
        return std::nullopt;
    }
    const std::optional<double> time = TryParseDouble(fields[2]);
    const std::vector<std::string> pieces = StringUtils::Split(fields[3], ';');
    const std::optional<PriceList> bonus = ParseBonus(pieces);
    if (!time || !bonus) {
        return std::nullopt;
    }
    // "gift|42|100|hat;2" gives the type gift, the user 42, the time 100, the item hat and a bonus
    // of 2 hats: the first piece is both the item id and the start of the first pair. Fields after
    // the fourth are ignored.
    return NotificationVO{fields[0], fields[1], *time, pieces.front(), *bonus};
}

void ActionLoadNotifications::Start() {
    Send(Packet(Packet::METHOD_LOAD_NOTIFICATIONS), {this, &ActionLoadNotifications::handlerResponse});
}

void ActionLoadNotifications::handlerResponse(const Json& response) {
    if (response.contains("error")) {
        // A refused request: the step keeps its notifications and does not finish.
        engine::LogError("Error: ActionLoadNotifications: the server refused the notifications: {}",
                         response["error"].dump());
        return;
    }
    std::vector<NotificationVO> notifications;
    // A reply without data counts as an empty list. Entries that are not strings or do not parse
    // are skipped, so one bad entry does not hold up the launch.
    for (const Json& entry : response.value("data", Json::array())) {
        const auto notification = entry.is_string() ? Parse(entry.get<std::string>()) : std::nullopt;
        if (!notification) {
            continue;
        }
        notifications.push_back(*notification);
        if (notification->notificationType == "gift") {
            MissionManager::Current().addGiftNewItem(notification->itemId, 1);
        }
    }
    VantrelGlobals::NOTIFICATIONS = std::move(notifications);
    finishAction();
}

void ActionLoadNotifications::onActionFinish() {
    engine::LogInfo("LoadNotifications OK");
    MoveBarTo(LaunchProgress::kNotifications);
}

void ActionFinishLaunching::Start() {
    GameController& controller = GameController::Current();
    // The neighbour was given a name from the texts in use when it was added, so the name is set
    // again from the current ones.
    ActionInitializeVirtualPlayers::updateNPCNames();
    controller.fuelDistribution();
    StartMusic();
    // A player exactly at LEVEL_POST_TUTORIALS already has the safe loaded.
    if (controller.playerSelf().level >= VantrelGlobals::LEVEL_POST_TUTORIALS) {
        controller.GetSafeManager().Load();
    }
    finishAction();
}

void ActionFinishLaunching::onActionFinish() {
    engine::LogInfo("FinishLaunching OK");
    MoveBarTo(LaunchProgress::kFinished);
    // The answer may come after the launch is over, but is of no use after the session.
    services::PushService::Get().IdsAvailable({&GameController::Current(), &ReportPushUserId});
}

} // namespace brumvale
