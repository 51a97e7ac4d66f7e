#pragma once

#include "content/records/price_vo.h"
#include "engine/core/handle.h"
#include "foundation/util/ordered_map.h"
#include "missions/fwd.h"
#include "missions/mission/message.h"
#include "missions/mission/mission_object_generator.h"
#include "missions/mission/mission_random_type.h"

#include <optional>
#include <string>

namespace brumvale {

/// One mission: what it asks, says and pays, and how far the player has come with it. It is read once from
/// the missions file; after that only its state, times, payload and the requirements' counts change.
class Mission : public engine::Tracked {
public:
    static constexpr int MISSION_TYPE_DEFAULT = 1;
    static constexpr int MISSION_TYPE_ACTION_EXCHNAGE = 2;
    static constexpr int MISSION_TYPE_GLOBAL = 3;

    static constexpr int STATE_NOT_STARTED = 0;
    static constexpr int STATE_STARTED = 1;
    static constexpr int STATE_COMPLETED = 2;
    static constexpr int STATE_TIMEOUT = 3;
    static constexpr int STATE_ANNOUNCED = 4;

    /// Ends the stored entry of a requirement that was bought off.
    static constexpr StaticId MISSION_REQUIREMENT_SKIP_FLAG = "skip";

    /// Queued for the manager's next check, and for the next report to the server.
    bool rtModified = false;
    bool rtModifiedServer = false;
    std::string id;
    /// Unix seconds; 0 until it starts.
    double startTime = 0;
    double finishTime = 0;
    /// Stored entries that the server keeps with the progress ("bonus=...", "skipped=..."), joined by "|".
    std::optional<std::string> payload;
    bool tutorial = false;
    /// The game event of which it is a chapter.
    std::optional<std::string> event_id;
    /// Start and finish requirements together.
    OrderedMap<std::string, MissionRequirementPtr> requirementsById;
    MissionRequirementList startRequirements;
    MissionRequirementList finishRequirements;
    /// By moment: one of Message::AT_*.
    OrderedMap<std::string, std::vector<MessagePtr>> messages;
    PriceList bonus;
    std::vector<std::shared_ptr<MissionObjectGenerator>> generators;
    int state = STATE_NOT_STARTED;
    /// The player opened it from the missions list in this session.
    bool UserGotIntoMissionThisSession = false;
    int mission_type = MISSION_TYPE_DEFAULT;
    /// The currency of an exchange, or the object whose icon stands for the mission.
    std::optional<std::string> action_object;
    /// Unix seconds, 0 for none.
    double action_date_announcement = 0;
    double action_date_start = 0;
    double action_date_finish = 0;
    double action_date_timeout = 0;
    /// How many of its messages are on screen or waiting.
    int messagesQueueLength = 0;
    /// Pays at once, without the window that shows it completed.
    bool hideMissionComplete = false;
    /// It is shown nowhere and completes by itself.
    bool hideIcon = false;
    std::optional<std::string> npc;
    /// Below content/.
    std::optional<std::string> icon_url;
    std::string title;
    /// Seconds from its start; 0 for none.
    double timeout = 0;
    /// It timed out before it ever started.
    bool flagTimeoutWithoutLaunch = false;
    /// Some finish requirement is a promotion, and the mission has no finish button.
    bool promo = false;

    /// Fills a new mission from its element; throws when that cannot be read as a whole.
    Mission& parseFromXML(const pugi::xml_node& node, const MissionRequirementFactory& factory);
    /// Both throw when the requirement belongs to a mission already, or its id is taken.
    void addStartRequirement(const MissionRequirementPtr& requirement);
    void addFinishRequirement(const MissionRequirementPtr& requirement);

    MissionRandomType RandomType() const { return _randomType; }
    void SetRandomType(MissionRandomType randomType) { _randomType = randomType; }
    bool IsRandom() const { return _randomType != MissionRandomType::NotRandom; }

    bool hasTimeout() const { return timeout > 0 || action_date_timeout > 0; }
    /// Started, and at a price or free.
    bool CanSkip() const;
    /// In cash.
    int skipCost() const;
    bool CanFinish() const;
    /// Its variable parts are chosen by the start time on the first call, and kept.
    std::optional<std::string> description() const;
    /// Its own, or one of the game's wordings with its title.
    std::string shareText() const;
    /// The bonus and what the payload adds.
    PriceList TotalBonus() const;
    /// Fulfilled and all finish requirements: "1 / 3".
    std::string getProgressString() const;
    const std::optional<std::string>& LastCompletedRequirementText() const {
        return _lastCompletedRequirementText;
    }
    void SetLastCompletedRequirementText(std::optional<std::string> text) {
        _lastCompletedRequirementText = std::move(text);
    }

    /// All fulfilled; false when there are none, so a mission without start requirements never starts.
    static bool checkRequirements(const MissionRequirementList& requirements);
    bool checkStartRequirements() const { return checkRequirements(startRequirements); }
    bool checkFinishRequirements() const { return checkRequirements(finishRequirements); }
    /// The requirements for placing objects are fulfilled; false when there are no requirements.
    static bool checkPlaceRequirements(const MissionRequirementList& requirements);
    /// Marks the next newly fulfilled finish requirement as shown, and keeps its task. False when none.
    bool checkProgress();
    /// The first finish requirement that is not fulfilled.
    MissionRequirementPtr getCurrentRequirement() const;
    /// Whether its finish date, if it has one, still lies ahead.
    bool checkFinishTime() const;
    /// Pinned at the top of the missions list.
    bool Attached() const;
    /// It may be carried by a building.
    bool IsFieldMission() const;
    /// Tell the finish requirements.
    void onMissionStarted();
    void onMissionFinished();

    /// Takes the stored progress: "active|1700000000|f1=2|bonus=item_coin=5".
    void loadProgress(std::string_view progressStr);
    /// Takes the entries of the stored progress, and keeps those of the server as the payload.
    void parseRequirementsProgress(const std::vector<std::string>& fields);
    /// The entries of the progress as they are sent: the start requirements' counts before the start, the
    /// finish requirements', the exchanges and the payload while started, and nothing after.
    std::string serializeProgress() const;

private:
    void ReadAttributes(const pugi::xml_node& node);
    void ReadRequirement(const pugi::xml_node& node, const MissionRequirementFactory& factory);
    void ReadMessage(const pugi::xml_node& node);
    void AddRequirement(const MissionRequirementPtr& requirement);

    int _skipCost = 0;
    mutable std::optional<std::string> _description;
    std::optional<std::string> _shareText;
    MissionRandomType _randomType = MissionRandomType::NotRandom;
    std::optional<std::string> _lastCompletedRequirementText;
};

} // namespace brumvale
