#pragma once

#include <string>
#include <vector>

namespace brumvale {

/// What grows on the wild land, and how thickly.
struct FieldGeneratorConfig {
    struct FieldParticleEntry {
        std::string sprite;
        /// See GroundParticle::height.
        int height = 1;
        /// The share of the draws in which it is one of the kinds to choose from.
        float CreationProbability = 0.5f;
        bool IsDeepForest = true;
    };

    /// The game's own forest.
    static FieldGeneratorConfig MixedForest();

    /// The share of a sector's cells that get a piece.
    float Density = 0.5f;
    std::vector<FieldParticleEntry> Elements;
};

} // namespace brumvale
