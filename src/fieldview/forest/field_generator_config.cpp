/*
 * Builds the table that FieldGenerator plants from: a density of 0.4, which gives two cells in
 * five a piece, and the kinds to choose from, from tall trees down to ground plants.
 */
#include "fieldview/forest/field_generator_config.h"

namespace brumvale {

// The pictures are in data/art/ground/forest.art.
FieldGeneratorConfig FieldGeneratorConfig::MixedForest() {
    // A row holds the picture, the height, the probability and, where it differs from the default,
    // IsDeepForest. The probabilities are separate shares and need not add up to 1.
    return {.Density = 0.4f,
            .Elements = {
                {"forest/fir_tall", 4, 1.0f},
                {"forest/fir", 3, 1.0f},
                {"forest/spruce", 3, 0.8f},
                {"forest/oak", 4, 0.9f},
                {"forest/beech", 3, 0.9f},
                {"forest/birch", 3, 0.55f},
                {"forest/maple", 3, 0.14f},
                {"forest/aspen", 3, 0.19f},
                {"forest/fir_young", 2, 0.7f},
                {"forest/sapling", 2, 0.5f},
                {"forest/bush", 1, 0.6f},
                {"forest/berry_bush", 1, 0.35f},
                {"forest/rocks", 1, 0.25f, false},
                {"forest/stump", 1, 0.14f, false},
                {"forest/log", 1, 0.09f, false},
                {"forest/fern", 0, 0.4f, false},
                {"forest/toadstools", 0, 0.14f, false},
                {"forest/bluebells", 0, 0.3f, false},
            }};
}

} // namespace brumvale
