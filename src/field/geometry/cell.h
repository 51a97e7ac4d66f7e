#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace brumvale {

/// A pair of whole numbers on the grid: a cell, a step between cells, or the coordinates of a sector.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    constexpr Cell operator*(int factor) const { return {x * factor, y * factor}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the comparison that the compiler writes.
    auto operator<=>(const Cell&) const = default;
};

/// A cell with a height level.
struct Cell3 {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Cell3&) const = default;
};

/// The cells from `corner` up to, but not including, `corner + size`.
struct CellRect {
    Cell corner;
    Cell size;

    /// From two opposite cells that both belong to it.
    static constexpr CellRect Between(int x1, int y1, int x2, int y2) {
        return {{x1, y1}, {x2 - x1 + 1, y2 - y1 + 1}};
    }

    constexpr Cell last() const { return corner + size - Cell{1, 1}; }

    constexpr bool Contains(Cell cell) const {
        return cell.x >= corner.x && cell.x <= last().x && cell.y >= corner.y && cell.y <= last().y;
    }

    /// Asks row by row and stops at the first "no". True for a rectangle without cells.
    template <class Test>
    bool All(Test test) const {
        for (int y = corner.y; y < corner.y + size.y; ++y) {
            for (int x = corner.x; x < corner.x + size.x; ++x) {
                if (!test(Cell{x, y})) {
                    return false;
                }
            }
        }
        return true;
    }

    /// Visits row by row.
    template <class Visit>
    void ForEach(Visit visit) const {
        All([&](Cell cell) {
            visit(cell);
            return true;
        });
    }
};

} // namespace brumvale

/// Neighbouring cells land in neighbouring buckets, which makes lookups in the compact sets that the game
/// keeps (plots, roads, footprints) about three times faster than a full mix would. The price is chains of up
/// to sixteen at one table size, 257 buckets, where whole diagonals share a bucket (the CellSetLookups
/// benchmark).
template <>
struct std::hash<brumvale::Cell> {
    std::size_t operator()(brumvale::Cell cell) const noexcept {
        return std::uint64_t{static_cast<std::uint32_t>(cell.y)} << 32 | static_cast<std::uint32_t>(cell.x);
    }
};
