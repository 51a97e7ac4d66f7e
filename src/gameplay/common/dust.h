#pragma once

#include "field/fwd.h"

namespace brumvale {

/// A puff of dust where an object leaves the field.
void ShowDust(const GameFieldObject& object, float delaySeconds);

} // namespace brumvale
