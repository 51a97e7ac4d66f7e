#pragma once

#include "field/fwd.h"
#include "fieldview/forest/field_generator_config.h"
#include "fieldview/forest/field_trimmer.h"
#include "fieldview/fwd.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brumvale {

/// Puts the forest, the for-sale plates and what was abandoned there on the wild sectors. A sector's forest
/// follows from its coordinates, so it is the same each time. Removed pieces are kept and used again.
class FieldGenerator : public engine::Component {
public:
    /// A small generator whose sequence is the same on every platform.
    class RandomGenerator {
    public:
        void Initialize(std::uint32_t seed) { _seed = seed; }
        /// In [0, 1).
        float NextFloat();
        /// Below `count`.
        size_t NextIndex(size_t count) {
            return static_cast<size_t>(NextFloat() * static_cast<float>(count));
        }

    private:
        std::uint32_t _seed = 0;
    };

    explicit FieldGenerator(FieldGeneratorConfig config);

    /// `withCoastline` leaves the seaward half bare.
    void AddParticlesToField(GameGroundSector& sector, bool withCoastline);
    /// Replaces the plate, if there is one already.
    void AddForSalePlate(GameGroundSector& sector);
    /// Positions count from the sector's corner.
    void AddLibraryObjectParticle(GameGroundSector& sector, const std::string& libraryObjectId, Cell position,
                                  const std::optional<std::string>& customSpriteUrl);
    void AddRoadTrailParticle(GameGroundSector& sector, Cell position,
                              const GameFieldObjectConnectable& connectable);

    /// Thins the forest toward the opened neighbour that lies that way.
    void TrimParticles(GameGroundSector& sector, int deltaX, int deltaY);
    void ClearParticlesNearRoad(GameGroundSector& sector, FieldTrimmer::Side side);
    void ClearParticlesForAbandonedRoad(GameGroundSector& sector, std::span<const Cell> roadTiles);
    void ClearParticlesFromGround(GameGroundSector& sector);

    void OnCreate() override;

private:
    static constexpr int kBucketCount = 20;
    /// Their template indexes follow those of the elements.
    enum class Special { ForSalePlate, ForestTrailElement, LibraryObjectTemplate, kCount };

    int IndexOf(Special special) const;
    GroundParticle* getNextParticle();
    GroundParticle& TakePiece(int templateIndex);
    GroundParticle& MakePiece(int templateIndex);
    void ClearArea(GameGroundSector& sector, const CellRect& area);
    void clearParticlesWithTrimmer(GameGroundSector& sector, GroundParticles pieces);
    void clearParticles(GameGroundSector& sector, const GroundParticles& pieces);

    FieldGeneratorConfig _config;
    RandomGenerator _random;
    /// The elements to choose from, by the twentieth into which a draw falls.
    std::array<std::vector<int>, kBucketCount> _templatesByProbability;
    /// By template index; the pieces are parked under the inactive `_cacheContainer`.
    std::vector<std::vector<engine::Handle<GroundParticle>>> _cache;
    engine::Handle<engine::Node> _cacheContainer;
};

} // namespace brumvale
