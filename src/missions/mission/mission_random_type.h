#pragma once

#include "missions/fwd.h"

#include <list>
#include <string_view>

namespace brumvale {

/// The group of a random mission, told by the ending of its id.
enum class MissionRandomType {
    NotRandom = 0,
    Normal = 1,
    SuffixA = 2,
    SuffixB = 3,
    SuffixC = 4,
    SuffixD = 5
};

class MissionParser {
public:
    /// "_a" to "_d" at the end of the id give their groups; any other id is Normal.
    static MissionRandomType ParseRandomType(std::string_view missionId);
};

/// The random missions of one group, in the order they were registered.
class RandomMissionsGroup {
public:
    explicit RandomMissionsGroup(MissionRandomType randomType) : _randomType(randomType) {}

    MissionRandomType RandomType() const { return _randomType; }
    const std::list<MissionPtr>& Missions() const { return _missions; }
    void RegisterMission(const MissionPtr& mission) { _missions.push_back(mission); }
    /// Its first entry, if it has one.
    void UnregisterMission(const MissionPtr& mission);
    void Kill() { _missions.clear(); }

private:
    MissionRandomType _randomType;
    std::list<MissionPtr> _missions;
};

} // namespace brumvale
