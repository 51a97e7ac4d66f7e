#pragma once

#include "engine/core/math.h"
#include "engine/widgets/fwd.h"
#include "ui/tutorial/target_type.h"

namespace brumvale {

/// The screen point at which a help arrow on that side of the widget stands.
engine::Vec2 ArrowPosition(engine::Widget& target, RotationEnum rotation);

} // namespace brumvale
