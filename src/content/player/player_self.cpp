/*
 * Keeps the signed-in player's balances and garages, and reads the resource amounts out of the
 * inventory.
 */
#include "content/player/player_self.h"

#include "content/globals/game_constants.h"
#include "engine/core/log.h"

namespace brumvale {

void TypeConsumerProducer::addValue(int value, bool reverse) {
    const int change = reverse ? -value : value;
    // The sign of `value`, not of `change`, picks the side, so that a reversal reaches the same
    // field: -3 adds 3 to `consume`, and -3 reversed takes 3 off again.
    if (value < 0) {
        consume -= change;
    } else {
        produce += change;
    }
}

PlayerSelf::PlayerSelf(const GarageFactory& makeGarage) {
    inGame = true;
    // Calling an empty std::function would throw.
    if (makeGarage) {
        for (int type = GarageType::GARAGE; type < std::ssize(_garages); ++type) {
            _garages[type] = makeGarage(type);
        }
    }
}

uint32_t PlayerSelf::coins() {
    // getItemQty makes a missing entry, so this getter and the three below cannot be const.
    return inventory.getItemQty(GameConstants::RESOURCE_COINS);
}

uint32_t PlayerSelf::money() {
    return inventory.getItemQty(GameConstants::RESOURCE_MONEY);
}

uint32_t PlayerSelf::oil() {
    return inventory.getItemQty(GameConstants::RESOURCE_OIL);
}

uint32_t PlayerSelf::experience() {
    return inventory.getItemQty(GameConstants::RESOURCE_EXPERIENCE);
}

Garage* PlayerSelf::getGarageByType(int garageType) const {
    if (garageType < 0 || garageType >= std::ssize(_garages)) {
        engine::LogError("parameter is not garage type");
        return nullptr;
    }
    return _garages[garageType].get();
}

} // namespace brumvale
