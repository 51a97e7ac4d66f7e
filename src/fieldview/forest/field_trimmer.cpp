/*
 * Groups a sector's pieces into bands by their distance from one edge or corner, then names those
 * that are too tall or too many for their band. Sides and corners share the same pass and differ
 * only in the way inward. The results hold the caller's own pointers, and the pieces stay in place
 * until the caller acts on them.
 */
#include "fieldview/forest/field_trimmer.h"

#include "field/geometry/iso_math.h"

#include <algorithm>
#include <array>

namespace brumvale::FieldTrimmer {
namespace {

constexpr int kSize = IsoMath::SectorSize;
constexpr int kLowestHeightOffTrails = 3;

/// The way into the sector from each Side, and from each Corner.
constexpr std::array<Cell, 4> kInwardFromSide{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
constexpr std::array<Cell, 4> kInwardFromCorner{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// With an inward of 1 the distance is the coordinate itself; with -1 it counts back from the last
// cell, so kSize - 1 gives 0; with 0 the axis adds nothing.
int DistanceFromEdge(int coordinate, int inward) {
    return inward * (inward < 0 ? coordinate - (kSize - 1) : coordinate);
}

GroundParticles Clear(const GroundParticles& pieces, Cell inward, float targetDensity, int heightOffset) {
    GroundParticles removed;
    std::array<GroundParticles, kSize> bands;
    for (GroundParticle* piece : pieces) {
        // Toward a corner the two distances add up, so the bands run diagonally, and pieces at
        // kSize or beyond are left alone.
        const int band =
            DistanceFromEdge(piece->RowIndex(), inward.x) + DistanceFromEdge(piece->ColumnIndex(), inward.y);
        if (band >= 0 && band < kSize) {
            (piece->height() > heightOffset + band ? removed : bands[band]).push_back(piece);
        }
    }
    for (int band = 0; band < kSize; ++band) {
        const auto depth = static_cast<float>(band + 1);
        // In a sector of 20 cells with a density of 0.4, band 9 may keep 10 * 0.4 * 10 / 20 = 2
        // pieces and band 0 none, as the cast rounds down.
        const auto allowed = static_cast<int>(depth * targetDensity * depth / kSize);
        GroundParticles& standing = bands[band];
        if (std::ssize(standing) > allowed) {
            // Lowest first, so that the tallest go. Equal heights keep their given order, which
            // makes the choice repeatable.
            std::ranges::stable_sort(standing, {}, &GroundParticle::height);
            removed.insert(removed.end(), standing.begin() + allowed, standing.end());
        }
    }
    return removed;
}

} // namespace

Side GetSide(int deltaX, int deltaY) {
    if (deltaX != 0) {
        return deltaX < 0 ? Side::Top : Side::Bottom;
    }
    return deltaY > 0 ? Side::Left : Side::Right;
}

Corner GetCorner(int deltaX, int deltaY) {
    if (deltaX > 0) {
        return deltaY < 0 ? Corner::BottomRight : Corner::BottomLeft;
    }
    return deltaY < 0 ? Corner::TopRight : Corner::TopLeft;
}

GroundParticles GetTrimmedParticles(const GroundParticles& pieces, int deltaX, int deltaY,
                                    float targetDensity) {
    return deltaX == 0 || deltaY == 0 ? ClearSide(pieces, GetSide(deltaX, deltaY), targetDensity, 0)
                                      : ClearCorner(pieces, GetCorner(deltaX, deltaY), targetDensity);
}

GroundParticles ClearSide(const GroundParticles& pieces, Side side, float targetDensity, int heightOffset) {
    return Clear(pieces, kInwardFromSide.at(static_cast<size_t>(side)), targetDensity, heightOffset);
}

GroundParticles ClearCorner(const GroundParticles& pieces, Corner corner, float targetDensity) {
    return Clear(pieces, kInwardFromCorner.at(static_cast<size_t>(corner)), targetDensity, 0);
}

GroundParticles ClearForAbandonedRoad(const GroundParticles& pieces, std::span<const Cell> tiles) {
    GroundParticles removed;
    std::ranges::copy_if(pieces, std::back_inserter(removed), [&](const GroundParticle* piece) {
        return piece->height() >= kLowestHeightOffTrails &&
               std::ranges::find(tiles, piece->PositionOnGround()) != tiles.end();
    });
    return removed;
}

} // namespace brumvale::FieldTrimmer
