#pragma once

#include "field/fwd.h"
#include "foundation/core/singleton.h"
#include "missions/field/field_mission_kind.h"
#include "missions/fwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace brumvale {

/// The missions that are shown as a marker over a building instead of in the list. It classifies each by its
/// finish requirements, picks a building of that kind that carries no mission yet, and keeps the marker in
/// step with the mission, the building's upgrades and the game mode. A mission is a field mission only once a
/// building carries it: one that finds no building stays in the missions list, and is bound as soon as a
/// building of its kind is placed.
class FieldMissions : public Singleton<FieldMissions> {
public:
    using MissionType = FieldMissionKind;

    /// At every session: forgets the buildings and kinds, keeps the archive.
    static void ResetState();
    /// A mission has started, or was loaded started.
    static void OnMissionAdded(const MissionPtr& mission);
    static void OnMissionChanged(const MissionPtr& mission);
    /// Makes the markers of the mission draw attention to themselves.
    static void ShowWarning(const Mission& mission);
    static void OnMissionComplete(const MissionPtr& mission);
    /// Hands a building's mission on to the one that replaces it, which may be null.
    static void OnObjectChanged(const GameFieldObjectPtr& prev, const GameFieldObjectPtr& newobj);
    /// A building was placed: binds the missions that found none of their kind before.
    static void OnBuildingPlaced();
    static void SetFieldMissionsVisible(bool visible);
    /// Whether a building carries this very mission, or did in this process.
    static bool IsFieldMission(const Mission& mission);
    /// Building for a mission that no building was picked for yet.
    static MissionType GetMissionType(const Mission& mission);
    /// The building that carries the mission; null when none does.
    static GameFieldObjectPtr BuildingOf(const Mission& mission);

    /// While one lives, its mission is being completed from its building's window, which pays the reward
    /// itself.
    class CompletingAtBuilding {
    public:
        explicit CompletingAtBuilding(const MissionPtr& mission);
        ~CompletingAtBuilding();
        CompletingAtBuilding(const CompletingAtBuilding&) = delete;
        CompletingAtBuilding& operator=(const CompletingAtBuilding&) = delete;

    private:
        std::weak_ptr<Mission> _before;
    };
    /// Whether the mission is being completed so, and its reward is not to be paid again.
    static bool IsCompletingAtBuilding(const Mission& mission);

private:
    struct Carried {
        std::weak_ptr<GameFieldObject> building;
        MissionPtr mission;
    };
    struct Classified {
        std::weak_ptr<Mission> mission;
        MissionType kind;
    };

    void Add(const MissionPtr& mission);
    /// False when no building of its kind is free.
    bool Bind(const MissionPtr& mission, MissionType kind);
    void Archive(const MissionPtr& mission);
    std::optional<MissionType> KindOf(const Mission& mission) const;
    bool Carries(const GameFieldObject& building) const;
    /// The next candidate of the kind's row that is there and free, else the last one there.
    GameFieldObjectPtr PickBuilding(MissionType kind) const;
    static void ShowMarker(GameFieldObject& building, const MissionPtr& mission, bool visible);

    std::optional<std::vector<Carried>> _fieldMissions;
    std::optional<std::vector<Classified>> _missionTypes;
    std::vector<std::weak_ptr<Mission>> _archive;
    /// Field missions that no building carries yet, in the order they started.
    std::vector<std::weak_ptr<Mission>> _waiting;
    std::weak_ptr<Mission> _completingAtBuilding;
};

} // namespace brumvale
