#pragma once

#include "engine/render/draw_list.h"

#include <array>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// The corners of a shape of four points, in the order (min, min), (max, min), (min, max), (max, max) of its
/// box; none unless the points are those four corners.
std::optional<std::array<const DrawList::Point*, 4>> CornersOf(const DrawList& list,
                                                               const DrawList::Shape& shape);

/// Adds what is left of `area` outside `hole` to `out`, in up to four rectangles.
void Subtract(const Rect& area, const Rect& hole, std::vector<Rect>& out);

} // namespace brumvale::engine
