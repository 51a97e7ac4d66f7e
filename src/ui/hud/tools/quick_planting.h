#pragma once

#include "content/fwd.h"
#include "field/geometry/cell.h"

#include <string_view>

/// What dragging a crop over the field does.
namespace brumvale::QuickPlanting {

enum class Outcome {
    Nothing,
    Sown,
    /// The player cannot pay for the crop or may not have it; the gesture is over.
    Refused
};

/// The field crops that the shop offers in that tab at the player's level, in the catalogue's order.
LibraryItemList GetItemsFromLibrary(std::string_view tab);

/// Sows the bed that was tapped, if the cell belongs to it. Else, with `extend`, sows the bed-sized place
/// that holds the cell and lies straight beside a sown bed.
Outcome SowAt(const LibraryItemPtr& crop, Cell cell, bool extend);

/// A crop let go of before any was sown goes onto the empty bed under the finger, whichever it is.
Outcome SowDroppedAt(const LibraryItemPtr& crop, Cell cell);

} // namespace brumvale::QuickPlanting
