#pragma once

#include "field/fwd.h"
#include "missions/fwd.h"

namespace brumvale {

/// The missions that are shown as a marker over a building instead of in the list.
class FieldMissions {
public:
    static void ResetState();
    static bool IsFieldMission(const Mission& mission);
    /// Makes the markers of the mission draw attention to themselves.
    static void ShowWarning(const Mission& mission);
    static void SetFieldMissionsVisible(bool visible);
    /// Hands a building's mission on to the one that replaces it, which may be null.
    static void OnObjectChanged(const GameFieldObjectPtr& prev, const GameFieldObjectPtr& newobj);
};

} // namespace brumvale
