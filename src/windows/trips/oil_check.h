#pragma once

#include "engine/core/delegate.h"

#include <cstdint>

namespace brumvale {

namespace engine {
class Node;
}

/// Whether the player has `price` in oil for a trip or a speed-up, or free oil runs. If not, the refill
/// bubble opens beside `anchor` to fill the tank to at least `required`, and `retry` runs once it has.
bool HasOilOrOffersRefill(int price, std::uint32_t required, engine::Node* anchor, engine::Callback retry);

} // namespace brumvale
