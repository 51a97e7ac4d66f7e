#pragma once

#include "engine/core/math.h"
#include "foundation/geometry/point.h"
#include "ui/kit/element.h"

namespace brumvale {

/// Confetti that is thrown up from its place each time it is shown; pin it.
kit::Element ConfettiBurst();
/// Stars that twinkle in an area around its place; pin it.
kit::Element Twinkles(engine::Vec2 area);
/// Lets the element pop into view after the delay, each time it is shown.
kit::Element PopIn(kit::Element element, float delaySeconds);
/// The middle of an interface element in screen pixels: where its reward flies from.
Point LaunchPointOf(engine::Node& element);

} // namespace brumvale
