/*
 * Answers the field's count of vehicles on duty from the transport manager, or with 0 while there
 * is none, and shifts a garage's capacity by a signed delta if the player has that garage.
 */
#include "transport/garages/field_traffic_link.h"

#include "content/player/player_self.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"

namespace brumvale {

int FieldTrafficLink::GetVehiclesOnDutyCountInGarage(const GameFieldObjectPtr& garage) const {
    const TransportManager* manager = TransportManager::instance();
    return manager ? manager->GetVehiclesOnDutyCountInGarage(garage) : 0;
}

void FieldTrafficLink::ChangeGarageCapacity(PlayerSelf& player, int garageType, int delta) {
    if (Garage* garage = player.getGarageByType(garageType)) {
        garage->SetCapacity(garage->Capacity() + delta);
    }
}

} // namespace brumvale
