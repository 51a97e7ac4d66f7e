/*
 * Picks a random index for a sequence, throwing first on a count of 0, which has no valid index.
 */
#include "foundation/util/collections_utils.h"

#include "engine/core/random.h"

namespace brumvale::CollectionsUtils {

std::size_t RandomIndex(std::size_t count) {
    if (count == 0) {
        throw std::out_of_range("There is nothing to choose from");
    }
    return static_cast<std::size_t>(engine::RandomRange(0, static_cast<int>(count)));
}

} // namespace brumvale::CollectionsUtils
