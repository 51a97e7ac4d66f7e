#pragma once

#include <cairo.h>

#include "artgen/pictures/language/node.h"

namespace brumvale::artgen {

/// Makes the outline of a flat shape or a text the context's path. Throws for any other node.
void TraceShape(cairo_t* context, const Node& shape);

/// Draws an `emoji` node.
void DrawEmoji(cairo_t* context, const Node& emoji);

} // namespace brumvale::artgen
