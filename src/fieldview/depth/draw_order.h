#pragma once

#include <span>
#include <vector>

namespace brumvale {

/// What the depth sort knows of a standing object: its corner cell and the cell just past its far corner.
struct IsoObjectComparable {
    int coordX = 0;
    int coordY = 0;
    int right = 0;
    int front = 0;
    bool isRoad = false;
};

/// The positions of the records, back to front.
///
/// B lies behind A when B's corner is before A's far corner on both axes, or when B is a road that starts
/// left of A in the two rows after the one in front of A. Each record, in list order, is placed after all
/// that lie behind it, which are placed the same way, in list order; that also settles the cycles of the
/// relation. The memory needed grows linearly.
std::vector<int> BackToFront(std::span<const IsoObjectComparable> records);

} // namespace brumvale
