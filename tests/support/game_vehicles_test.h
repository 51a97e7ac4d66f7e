#pragma once

#include "content/player/player_self.h"
#include "gameplay/common/report.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/stored_vehicle.h"
#include "transport/vehicles/vehicle_vo.h"

#include <fmt/format.h>

namespace brumvale {

/// A game on the starting farm, with its garage, in which vehicles are given to the player as a saved farm
/// would hold them, and with the means to press windows.
class VehiclesGameTest : public WithWindows<GameTest> {
protected:
    explicit VehiclesGameTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
        player().level = 20;
    }

    /// `stored` is a saved vehicle, "farm_van|0|0".
    static VehicleVOPtr Own(std::string_view id, std::string_view stored) {
        const VehicleVOPtr vehicle = ReadStoredVehicle(id, stored);
        transport::TransportManager::Instance().AddVehicle(vehicle);
        return vehicle;
    }

    /// A saved van that set off on its first trip that long ago.
    static std::string OnTripSince(double seconds, std::string_view item = "farm_van") {
        return fmt::format("{}|1|{}|1", item, UnixNow() - seconds);
    }

    static TransportManager& Transport() { return TransportManager::Current(); }
};

} // namespace brumvale
