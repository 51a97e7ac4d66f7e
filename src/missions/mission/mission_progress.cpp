// How far the player has come with a mission, as the server keeps it: "state|times|entries", each entry
// "key=value...". The client reads all of it at launch and sends back only the entries.

#include "content/catalogue/library.h"
#include "engine/core/log.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"

#include <fmt/format.h>

#include <deque>

namespace brumvale {
namespace {

constexpr char kFieldSeparator = '|';
constexpr char kPartSeparator = '=';
// Positions after a split at "=": "f1=2=skip" gives the key f1 at 0, the count 2 at 1 and the flag
// at 2.
constexpr std::size_t kValuePart = 1;
constexpr std::size_t kFlagPart = 2;

/// Entries that belong to the server, which the client keeps and sends back as they are.
constexpr std::string_view kBonusEntry = "bonus";
constexpr std::string_view kSkippedEntry = "skipped";

/// Takes the next field as a time, if there is one; a field that is no number is passed over.
void TakeTime(std::deque<std::string>& fields, double& time, std::string_view missionId) {
    if (fields.empty()) {
        return;
    }
    if (const std::optional<double> value = TryParseDouble(fields.front())) {
        time = *value;
    } else {
        engine::LogWarning("Wrong time '{}' in the progress of mission {}", fields.front(), missionId);
    }
    // A bad field is dropped too, so the next one keeps its place: "complete|x|1700000500" leaves
    // startTime alone and still sets finishTime.
    fields.pop_front();
}

} // namespace

// Reads the state word, then the times which that state has, and hands the rest to
// parseRequirementsProgress. The order matters: in "active|1700000000|f1=2" the time must be off
// the queue before f1=2 is taken as an entry.
void Mission::loadProgress(std::string_view progressStr) {
    const std::vector<std::string> split = StringUtils::Split(progressStr, kFieldSeparator);
    std::deque<std::string> fields(split.begin(), split.end());
    const std::string word = fields.front();
    fields.pop_front();
    if (word == "new") {
        state = STATE_NOT_STARTED;
    } else if (word == "active") {
        state = STATE_STARTED;
        TakeTime(fields, startTime, id);
    } else if (word == "complete") {
        state = STATE_COMPLETED;
        TakeTime(fields, startTime, id);
        TakeTime(fields, finishTime, id);
    } else if (word == "timeout") {
        state = STATE_TIMEOUT;
        // No times or entries are read for this state, so the counts and the payload stay as they
        // were.
        return;
    } else if (word == "announced") {
        state = STATE_ANNOUNCED;
        return;
    } else {
        engine::LogWarning("Unknown state '{}' in the progress of mission {}", word, id);
        // The state keeps its old value, and the entries are not read.
        return;
    }
    parseRequirementsProgress({fields.begin(), fields.end()});
}

void Mission::parseRequirementsProgress(const std::vector<std::string>& fields) {
    std::vector<std::string> kept;
    for (const std::string& field : fields) {
        const std::vector<std::string> parts = StringUtils::Split(field, kPartSeparator);
        const std::string& key = parts.front();
        // Tested before the requirements, so a requirement with one of these ids would never get
        // its count. The field is kept whole, since "bonus=item_coin=5" has more in it than a key
        // and one value.
        if (key == kBonusEntry || key == kSkippedEntry) {
            kept.push_back(field);
        } else if (const auto requirement = requirementsById.find(key);
                   requirement != requirementsById.end()) {
            if (parts.size() > kValuePart) {
                if (const std::optional<std::uint32_t> count = TryParseUInt(parts[kValuePart])) {
                    requirement->second->cnt = *count;
                } else {
                    engine::LogWarning("Wrong count '{}' in the progress of mission {}", field, id);
                }
            }
            // Read apart from the count, so a wrong count does not lose the flag.
            if (parts.size() > kFlagPart && parts[kFlagPart] == MISSION_REQUIREMENT_SKIP_FLAG) {
                requirement->second->skipped = true;
            }
        } else if (mission_type == MISSION_TYPE_ACTION_EXCHNAGE && parts.size() > kValuePart) {
            const LibraryItemPtr item = Library::instance().getItemById(key);
            const std::optional<int> times = TryParseInt(parts[kValuePart]);
            if (item && times) {
                // Added to what the item already has: 2 exchanges and an entry of 3 make 5.
                item->exchangedTimes += *times;
            }
        }
    }
    // The payload is replaced, not extended. With nothing kept it is unset rather than empty, so
    // serializeProgress adds no entry for it.
    payload = kept.empty() ? std::nullopt : std::optional(StringUtils::Join(kept, "|"));
}

std::string Mission::serializeProgress() const {
    std::vector<std::string> entries;
    if (state == STATE_NOT_STARTED) {
        for (const MissionRequirementPtr& requirement : startRequirements) {
            entries.push_back(fmt::format("{}={}", requirement->reqId, requirement->cnt));
        }
    } else if (state == STATE_STARTED) {
        for (const MissionRequirementPtr& requirement : finishRequirements) {
            entries.push_back(fmt::format("{}={}", requirement->reqId, requirement->cnt));
            if (requirement->skipped) {
                entries.back().append(1, kPartSeparator).append(MISSION_REQUIREMENT_SKIP_FLAG);
            }
        }
        const IdMap<LibraryItemList>& exchanges = Library::instance().itemsWithAlterPrices();
        if (mission_type == MISSION_TYPE_ACTION_EXCHNAGE && action_object) {
            if (const auto found = exchanges.find(*action_object); found != exchanges.end()) {
                for (const LibraryItemPtr& item : found->second) {
                    // Items without an exchange are left out; on reading, a missing entry adds
                    // nothing, which comes to the same.
                    if (item->exchangedTimes >= 1) {
                        entries.push_back(fmt::format("{}={}", item->id, item->exchangedTimes));
                    }
                }
            }
        }
        // Goes in as one entry even when it holds several: they are joined by the same "|", so the
        // next parse splits them again. With f1 at 2 and skipped, the result can be
        // "f1=2=skip|bonus=item_coin=5".
        if (payload) {
            entries.push_back(*payload);
        }
    }
    return StringUtils::Join(entries, std::string(1, kFieldSeparator));
}

} // namespace brumvale
