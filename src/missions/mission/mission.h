#pragma once

#include "content/records/price_vo.h"
#include "engine/core/handle.h"
#include "foundation/util/ordered_map.h"
#include "missions/fwd.h"
#include "missions/mission/message.h"

#include <optional>
#include <string>

namespace brumvale {

/// One mission: what it asks, says and pays, and how far the player has come with it.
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

    std::string id;
    std::string title;
    std::optional<std::string> npc;
    /// The game event of which it is a chapter.
    std::optional<std::string> event_id;
    int state = STATE_NOT_STARTED;
    int mission_type = MISSION_TYPE_DEFAULT;
    /// Its help arrows are obligatory.
    bool tutorial = false;
    /// It is shown nowhere and completes by itself.
    bool hideIcon = false;
    bool hideMissionComplete = false;
    bool flagTimeoutWithoutLaunch = false;

    MissionRequirementList finishRequirements;
    /// By moment: one of Message::AT_*.
    OrderedMap<std::string, std::vector<MessagePtr>> messages;
    /// How many of its messages are on screen or waiting.
    int messagesQueueLength = 0;

    /// Fills a new mission from its element; throws when that cannot be read.
    Mission& parseFromXML(const pugi::xml_node& node, const MissionRequirementFactory& factory);

    PriceList TotalBonus() const;
    /// Fulfilled and all finish requirements: "1 / 3".
    std::string getProgressString() const;
    const std::optional<std::string>& LastCompletedRequirementText() const {
        return _lastCompletedRequirementText;
    }

    /// Both are false when there are no requirements.
    bool checkFinishRequirements() const;
    bool checkPlaceRequirements(const MissionRequirementList& requirements) const;
    /// Whether its finish date, if it has one, still lies ahead.
    bool checkFinishTime() const;

private:
    std::optional<std::string> _lastCompletedRequirementText;
};

} // namespace brumvale
