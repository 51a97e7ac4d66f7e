// Passing traffic is not built yet: no NPC car, guest car or guest ship comes by.

#include "transport/transport_manager.h"

namespace brumvale {

void TransportManager::onNPCVehicleReturned(const VehicleVOPtr&) {}
void TransportManager::CreateTraffic() {}
void TransportManager::UpdateTraffic() {}
void TransportManager::OnTrafficRoadAdded(int, int) {}
void TransportManager::OnTrafficRoadRemoved(int, int) {}
void TransportManager::DismissGuestShips() {}

bool CanSendGoods() {
    return false;
}

} // namespace brumvale
