#pragma once

#include "field/fwd.h"

namespace brumvale {

/// An obligatory help arrow is up, so the player may do only what it points at.
bool BlockedByArrow();
/// Takes away an arrow that is only a hint, now that the player has done something else.
void DismissOptionalArrow();
/// Closes all windows and points a hint at the object.
void PointOut(const GameFieldObjectPtr& object);

} // namespace brumvale
