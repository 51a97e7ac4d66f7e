#pragma once

#include "fieldview/forest/ground_particle.h"

#include <span>

/// Names the pieces that have to go so that a sector's forest thins out toward one side or corner: near it
/// only few and low pieces are left, farther in more and taller ones. It removes nothing itself.
namespace brumvale::FieldTrimmer {

/// Toward x - 1, y + 1, x + 1 and y - 1.
enum class Side { Top, Left, Bottom, Right };
enum class Corner { TopRight, TopLeft, BottomRight, BottomLeft };

/// The deltas lead from the sector to its opened neighbour.
Side GetSide(int deltaX, int deltaY);
Corner GetCorner(int deltaX, int deltaY);
GroundParticles GetTrimmedParticles(const GroundParticles& pieces, int deltaX, int deltaY,
                                    float targetDensity);

/// `heightOffset` is the greatest height allowed at the very edge.
GroundParticles ClearSide(const GroundParticles& pieces, Side side, float targetDensity, int heightOffset);
GroundParticles ClearCorner(const GroundParticles& pieces, Corner corner, float targetDensity);
/// The tall pieces on these cells.
GroundParticles ClearForAbandonedRoad(const GroundParticles& pieces, std::span<const Cell> tiles);

} // namespace brumvale::FieldTrimmer
