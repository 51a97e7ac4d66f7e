/*
 * Turns the states of the registered missions into the progress of one game event and drives the
 * HUD button from it. Chapters come in one by one through AddMission, after Initialize has emptied
 * the tables. From then on OnGameStarted and OnMissionsChange first pick the event that has a
 * started chapter, and RefreshEventState then links its chapters by their start requirements and
 * counts the completed ones. The questions from the UI are answered from the per-event tables as
 * the last refresh left them. Missions are held weakly here, so a lookup can come back null.
 */
#include "missions/events/game_events_manager.h"

#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/date_chain_requirements.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"

#include <fmt/format.h>

namespace brumvale {

// Has to run before the missions are added, since it drops the chapters gathered so far. It also
// opens the guard that OnGameStarted and RefreshEventState check.
void GameEventsManager::Initialize() {
    _eventChapters = {};
    _firstMission = {};
    _currentMission = {};
    _lastMission = {};
    _initialized = true;
}

// Chapters keep the order of the calls and start without links; LinkChapter makes those at a
// refresh. Nothing looks for duplicates, so a mission handed in twice would count as two chapters
// in the total.
void GameEventsManager::AddMission(const MissionPtr& m) {
    if (m && m->event_id) {
        _eventChapters[*m->event_id].push_back({m, std::nullopt, std::nullopt});
    }
}

void GameEventsManager::OnGameStarted() {
    _active = false;
    if (!_initialized) {
        return;
    }
    _currentEventId = CurrentEventId();
    RefreshEventState();
    if (_currentEventId && _active && _firstMission.contains(*_currentEventId) &&
        _lastMission.contains(*_currentEventId)) {
        ShowButton();
    }
}

// The event is picked before the refresh, because RefreshEventState works on _currentEventId and
// does not choose it.
void GameEventsManager::OnMissionsChange() {
    _currentEventId = CurrentEventId();
    RefreshEventState();
}

std::optional<std::string> GameEventsManager::CurrentEventId() const {
    for (const auto& [eventId, chapters] : _eventChapters) {
        for (const LinkedMission& chapter : chapters) {
            const MissionPtr mission = chapter.m.lock();
            // Completed chapters do not make an event current: between two chapters, with none
            // started, the event is not found here.
            if (mission && mission->state == Mission::STATE_STARTED) {
                return eventId;
            }
        }
    }
    return std::nullopt;
}

// With five chapters, two completed and the third started, this leaves _completed at 2, _total at
// 5 and _active true, so the button shows "2/5".
void GameEventsManager::RefreshEventState() {
    _active = false;
    _completed = 0;
    if (!_initialized) {
        return;
    }
    std::vector<LinkedMission>* chapters = CurrentChapters();
    if (!chapters) {
        HideButton();
        return;
    }
    const std::string eventId = *_currentEventId;
    _total = static_cast<int>(chapters->size());
    for (std::size_t index = 0; index < chapters->size(); ++index) {
        LinkChapter(eventId, (*chapters)[index]);
        // Runs after each chapter is linked, because a chapter without a follower now may get one
        // from a chapter further down the list. The run after the last chapter sees all links and
        // overwrites the earlier guess.
        UpdateLastMissionPtr(eventId);
        const MissionPtr mission = (*chapters)[index].m.lock();
        if (mission && mission->state == Mission::STATE_COMPLETED) {
            ++_completed;
        } else if (mission && mission->state == Mission::STATE_STARTED) {
            _active = true;
            _currentMission.insert_or_assign(eventId, mission);
        }
    }
    if (_completed < _total && _active && _firstMission.contains(eventId) && _lastMission.contains(eventId)) {
        ShowButton();
    }
    // A started chapter is not a completed one, so this cannot hold right after CurrentEventId has
    // picked the event. It matters when RefreshEventState is called by itself for an event picked
    // earlier.
    if (_completed >= _total) {
        HideButton();
    }
}

// Reads the chain out of the start requirements: if chapter B waits for chapter A of the same
// event, A gets B as nextId and B gets A as prevId.
void GameEventsManager::LinkChapter(const std::string& eventId, LinkedMission& chapter) {
    const MissionPtr mission = chapter.m.lock();
    if (!mission) {
        return;
    }
    const MissionManager* missions = MissionManager::instance();
    // Copied, as linking looks the chapters up again by id.
    const MissionRequirementList starts = mission->startRequirements;
    for (const MissionRequirementPtr& requirement : starts) {
        // The kind is compared first, as static_cast itself checks nothing.
        const auto* awaited = requirement->kind() == MissionRequirementMissionComplete::Kind
                                  ? static_cast<const MissionRequirementMissionComplete*>(requirement.get())
                                  : nullptr;
        if (!awaited) {
            _firstMission.insert_or_assign(eventId, mission);
            continue;
        }
        const std::string awaitedId = awaited->id.value_or("");
        const MissionPtr before = missions ? missions->GetMissionWithId(awaitedId) : nullptr;
        // A chapter that waits for a mission outside its event opens the chain. If it waits for a
        // mission without an event id, the two ids differ and the chapter becomes the first.
        if (before && before->event_id != mission->event_id) {
            _firstMission.insert_or_assign(eventId, mission);
        }
        // Both directions are written together: GetChapterNumber walks the chain forwards and
        // FindMissionWithComixBehind walks it backwards. Linking changes elements but adds none,
        // so the references into the vector stay valid.
        if (LinkedMission* previous = GetLinkedMissionById(eventId, awaitedId)) {
            previous->nextId = mission->id;
            chapter.prevId = awaitedId;
        }
    }
}

// The last chapter is the one that nothing follows. If several have no nextId, the one furthest
// down the list wins, as each overwrites the one before.
void GameEventsManager::UpdateLastMissionPtr(const std::string& eventId) {
    const std::vector<LinkedMission>* chapters = _eventChapters.TryGet(eventId);
    if (!chapters) {
        return;
    }
    for (const LinkedMission& chapter : *chapters) {
        if (!chapter.nextId) {
            _lastMission.insert_or_assign(eventId, chapter.m);
        }
    }
}

std::optional<std::string> GameEventsManager::ProgressString() const {
    if (!_currentEventId) {
        return std::nullopt;
    }
    return fmt::format("{}/{}", _completed, _total);
}

void GameEventsManager::ShowEventProgress() {
    if (_currentEventId) {
        UserInterface::Instance().ShowEventChapterWindow(MissionOf(_firstMission),
                                                         MissionOf(_currentMission));
    }
}

PriceList GameEventsManager::Reward() const {
    const MissionPtr last = MissionOf(_lastMission);
    return last ? last->TotalBonus() : PriceList{};
}

int GameEventsManager::ChaptersCount() const {
    const std::vector<LinkedMission>* chapters = CurrentChapters();
    return chapters ? static_cast<int>(chapters->size()) : 0;
}

// Walks from the first chapter by nextId and counts as it goes. In the chain A, B, C, asking for B
// counts A as 1 and B as 2 and stops there. Without a current event or a living first chapter the
// answer is 0.
int GameEventsManager::GetChapterNumber(const Mission& m) const {
    if (!m.event_id) {
        return -1;
    }
    const MissionPtr first = MissionOf(_firstMission);
    const std::vector<LinkedMission>* chapters = CurrentChapters();
    if (!first || !chapters) {
        return 0;
    }
    int number = 0;
    std::optional<std::string> id = first->id;
    // A chain has at most as many links as chapters; a loop of links must not hold the game.
    while (id && number < static_cast<int>(chapters->size())) {
        const auto found = std::ranges::find_if(*chapters, [&](const LinkedMission& chapter) {
            const MissionPtr mission = chapter.m.lock();
            return mission && mission->id == *id;
        });
        if (found == chapters->end()) {
            break;
        }
        ++number;
        if (found->m.lock().get() == &m) {
            break;
        }
        id = found->nextId;
    }
    return number;
}

// Starts at the mission itself and follows prevId. In the chain A, B, C with an announcement on A
// alone, C leads to B and then to A in three steps, which is also the limit that keeps a loop of
// links from running on.
MissionPtr GameEventsManager::FindMissionWithComixBehind(const Mission& m) const {
    const std::vector<LinkedMission>* chapters = CurrentChapters();
    if (!chapters) {
        return nullptr;
    }
    std::optional<std::string> id = m.id;
    for (std::size_t steps = 0; id && steps < chapters->size(); ++steps) {
        const auto found = std::ranges::find_if(*chapters, [&](const LinkedMission& chapter) {
            const MissionPtr mission = chapter.m.lock();
            return mission && mission->id == *id;
        });
        if (found == chapters->end()) {
            return nullptr;
        }
        const MissionPtr mission = found->m.lock();
        if (mission->messages.contains(std::string(Message::AT_ANNOUNCEMENT))) {
            return mission;
        }
        id = found->prevId;
    }
    return nullptr;
}

// The pointer goes into the event's vector, so it must not be kept across an AddMission, which may
// move the elements.
GameEventsManager::LinkedMission* GameEventsManager::GetLinkedMissionById(const std::string& eventId,
                                                                          std::string_view missionId) {
    std::vector<LinkedMission>* chapters = _eventChapters.TryGet(eventId);
    if (!chapters) {
        return nullptr;
    }
    for (LinkedMission& chapter : *chapters) {
        if (const MissionPtr mission = chapter.m.lock(); mission && mission->id == missionId) {
            return &chapter;
        }
    }
    return nullptr;
}

std::vector<GameEventsManager::LinkedMission>* GameEventsManager::CurrentChapters() {
    return _currentEventId ? _eventChapters.TryGet(*_currentEventId) : nullptr;
}

const std::vector<GameEventsManager::LinkedMission>* GameEventsManager::CurrentChapters() const {
    return _currentEventId ? _eventChapters.TryGet(*_currentEventId) : nullptr;
}

// Null has three causes: no current event, no entry for it in the table, or a mission that is no
// longer alive.
MissionPtr GameEventsManager::MissionOf(const OrderedMap<std::string, std::weak_ptr<Mission>>& table) const {
    if (!_currentEventId) {
        return nullptr;
    }
    const std::weak_ptr<Mission>* mission = table.TryGet(*_currentEventId);
    return mission ? mission->lock() : nullptr;
}

// Picture and title come from the first chapter, whichever chapter is running, so the event keeps
// one face from start to end.
void GameEventsManager::ShowButton() {
    const MissionPtr first = MissionOf(_firstMission);
    if (!first) {
        return;
    }
    UserInterface& ui = UserInterface::Instance();
    ui.GetHomeHud().ShowGameEventButton(first->action_object.value_or(""), ProgressString().value_or(""));
    ui.ShowAdPlane(first->title, {});
}

void GameEventsManager::HideButton() {
    UserInterface::Instance().GetHomeHud().HideGameEventButton();
}

} // namespace brumvale
