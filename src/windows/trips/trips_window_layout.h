#pragma once

// What the rows and lists of the trips window, and the trip pop-up, have in common.

#include "engine/core/math.h"
#include "ui/fwd.h"

namespace brumvale {

namespace engine {
class Node;
class ScrollView;
} // namespace engine

/// A row of the trips window, and the room that the list gives it.
inline constexpr engine::Vec2 kTripsRowSize{900.0f, 120.0f};
inline constexpr engine::Vec2 kTripsListRowSize{930.0f, 126.0f};
inline constexpr float kTripsListHeight = 400.0f;

/// A cargo's card in the load pop-up: wide enough for the longest single word of a cargo's name at full size.
inline constexpr float kCargoCardWidth = 160.0f;

/// Makes the pane a list of rows that the pane lays out itself.
engine::ScrollView& MountTripsList(engine::Node& pane);

/// A card's name, named "Title", in room for two lines: a long one wraps rather than shrinking far below its
/// neighbours', and the pictures of a row of cards stay in line.
kit::Element CardTitle();

/// The vehicle is shown as out on its trip: on its way there or back, or sped up.
bool ShownOnDuty(int state);

} // namespace brumvale
