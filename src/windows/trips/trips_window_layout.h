#pragma once

// What the rows and lists of the trips window, and the trip pop-up, have in common.

#include "engine/core/math.h"

namespace brumvale {

namespace engine {
class Node;
class ScrollView;
} // namespace engine

/// A row of the trips window, and the room that the list gives it.
inline constexpr engine::Vec2 kTripsRowSize{900.0f, 120.0f};
inline constexpr engine::Vec2 kTripsListRowSize{930.0f, 126.0f};
inline constexpr float kTripsListHeight = 400.0f;

/// Makes the pane a list of rows that the pane lays out itself.
engine::ScrollView& MountTripsList(engine::Node& pane);

/// The vehicle is shown as out on its trip: on its way there or back, or sped up.
bool ShownOnDuty(int state);

} // namespace brumvale
