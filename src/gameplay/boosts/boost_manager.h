#pragma once

#include "content/fwd.h"
#include "content/records/value_records.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/util/ordered_map.h"

namespace brumvale {

/// The running boosters of one game session. It switches each one's effect on when it starts and off when its
/// time is up; the global effects end with the session, too.
class BoostManager : public EventDispatcher {
public:
    BoostManager() = default;
    ~BoostManager() override;

    static bool checkItemIsBooster(std::string_view itemId);

    /// Notes a booster of the saved progress; `data` is its finish time or "false". Throws on any other text.
    void prepareBooster(const std::string& id, const std::optional<std::string>& data);
    void startPreparedBoosters();
    /// Starts one that the player has just used. If it is running already, its time is added on.
    void startBooster(const std::string& id, double finishTime);
    void restoreBooster(const std::string& id, double finishTime);
    void update();

    /// Null unless it is running.
    const BoosterVO* getBoosterById(std::string_view id) const;
    double getBoosterTimeLeft(std::string_view id) const;
    const std::vector<BoosterVO>& activeBoosters() const { return _activeBoosters; }

private:
    OrderedMap<std::string, std::uint32_t> _addedBoosters;
    std::vector<BoosterVO> _activeBoosters;
};

} // namespace brumvale
