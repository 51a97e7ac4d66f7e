#pragma once

#include "content/records/price_vo.h"
#include "foundation/core/singleton.h"
#include "foundation/util/ordered_map.h"
#include "missions/fwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// Follows the player through the game events, each a chain of missions (its chapters) that share an event
/// id and start one after the other. It knows the chapters of every event from the moment they are
/// registered; which event is current, how its chapters are linked and how many are done it works out afresh
/// at each refresh, and it keeps the HUD's event button in step.
class GameEventsManager : public Singleton<GameEventsManager> {
public:
    /// One chapter and its neighbours in the chain, by mission id. Links, once made, stay.
    struct LinkedMission {
        std::weak_ptr<Mission> m;
        std::optional<std::string> nextId;
        std::optional<std::string> prevId;
    };

    /// Forgets all events, before the missions are read.
    void Initialize();
    /// Takes the mission as a chapter of its event, if it has one.
    void AddMission(const MissionPtr& m);
    /// Finds the current event and shows its button.
    void OnGameStarted();
    void OnMissionsChange();
    /// The first event, in the order they came, with a started chapter.
    std::optional<std::string> CurrentEventId() const;
    void RefreshEventState();
    /// "2/5": completed chapters of the current event and all of them; none without a current event.
    std::optional<std::string> ProgressString() const;
    /// Opens the window of the current chapter.
    void ShowEventProgress();
    bool Completed() const { return _completed >= _total; }
    /// The bonus of the current event's last chapter.
    PriceList Reward() const;
    const std::optional<std::string>& ActiveEvent() const { return _currentEventId; }
    int ChaptersCount() const;
    /// From 1 along the chain; -1 for a mission of no event.
    int GetChapterNumber(const Mission& m) const;
    /// The mission or the nearest chapter before it that has an announcement.
    MissionPtr FindMissionWithComixBehind(const Mission& m) const;
    LinkedMission* GetLinkedMissionById(const std::string& eventId, std::string_view missionId);
    void UpdateLastMissionPtr(const std::string& eventId);

private:
    /// For the current event.
    std::vector<LinkedMission>* CurrentChapters();
    const std::vector<LinkedMission>* CurrentChapters() const;
    MissionPtr MissionOf(const OrderedMap<std::string, std::weak_ptr<Mission>>& table) const;
    void LinkChapter(const std::string& eventId, LinkedMission& chapter);
    void ShowButton();
    void HideButton();

    OrderedMap<std::string, std::vector<LinkedMission>> _eventChapters;
    OrderedMap<std::string, std::weak_ptr<Mission>> _firstMission;
    OrderedMap<std::string, std::weak_ptr<Mission>> _currentMission;
    OrderedMap<std::string, std::weak_ptr<Mission>> _lastMission;
    std::optional<std::string> _currentEventId;
    int _total = 0;
    int _completed = 0;
    bool _active = false;
    bool _initialized = false;
};

} // namespace brumvale
