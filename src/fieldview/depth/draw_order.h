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

    bool operator==(const IsoObjectComparable&) const = default;
};

/// The positions of the records, back to front.
///
/// B lies behind A when B's corner is before A's far corner on both axes, or when B is a road that starts
/// left of A in the two rows after the one in front of A. Each record, in list order, is placed after all
/// that lie behind it, which are placed the same way, in list order; that also settles the cycles of the
/// relation. The memory needed grows linearly.
std::vector<int> BackToFront(std::span<const IsoObjectComparable> records);

/// The order of BackToFront, kept from one sort of a field to the next. When the records are those of the
/// last sort with one more at the end, as after an object is put down, only the records that the new one
/// changes are visited again; any other change orders them all.
class DrawOrder {
public:
    /// The positions of the records, back to front, exactly as BackToFront gives them.
    const std::vector<int>& Update(std::span<const IsoObjectComparable> records);

private:
    /// Places the last record into the kept order; false when it reaches too many of the others to be
    /// worth it, and the order must be worked out afresh.
    bool PlaceLast();
    void Renew();

    std::vector<IsoObjectComparable> _records;
    std::vector<int> _order;
    /// The record from which each was reached, or -1 for one that was started from.
    std::vector<int> _reachedFrom;
};

} // namespace brumvale
