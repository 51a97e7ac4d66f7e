/*
 * Carries news about a mission from whoever raises it to its listeners, as a type string from the
 * constants below plus the mission concerned, if there is one.
 */
#pragma once

#include "content/static_id.h"
#include "foundation/events/f_event.h"
#include "missions/fwd.h"

namespace brumvale {

/// Something has happened to a mission.
class MissionManagerEvent : public FEvent {
public:
    // The text is the event's identity, so changing a string cuts off listeners that match on the
    // old one.
    static constexpr StaticId MISSION_LIST_LOADED = "missionListLoaded";
    static constexpr StaticId MISSIONS_INITIALIZED = "missionsInitialized";
    static constexpr StaticId MISSION_STARTED = "missionStarted";
    static constexpr StaticId MISSION_STARTED_AT_LOAD = "missionStartedAtLoad";
    static constexpr StaticId MISSION_FINISHED = "missionFinished";
    static constexpr StaticId MISSION_FINISHED_AT_LOAD = "missionFinishedAtLoad";
    static constexpr StaticId MISSION_PROGRESS = "missionProgress";
    static constexpr StaticId MISSION_TIMEOUT = "missionTimeout";
    static constexpr StaticId MISSION_ANNOUNCED = "missionAnnounced";
    static constexpr StaticId MISSION_ANNOUNCED_AT_LOAD = "missionAnnouncedAtLoad";

    // The subject defaults to null, so a listener has to test the mission before using it.
    explicit MissionManagerEvent(std::string_view type, MissionPtr subject = nullptr)
        : FEvent(type), mission(std::move(subject)) {}

    // Copies as the concrete class, so that a copy held as a plain FEvent still has its mission.
    std::unique_ptr<FEvent> clone() const override { return CloneOf(*this); }

    /// Null for the two events of loading.
    MissionPtr mission;
};

} // namespace brumvale
