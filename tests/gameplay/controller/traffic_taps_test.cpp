/*
 * Clicks the first vehicle of npcVehicles() and checks that, once the queued uses have finished,
 * no window is open and no command has gone out.
 */
#include "support/game_test.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {
namespace {

using TrafficTapsTest = GameTest;

TEST_F(TrafficTapsTest, APassingCarIsNotTheOnesToSendOnATrip) {
    const VehicleList& cars = TransportManager::Current().npcVehicles();
    ASSERT_FALSE(cars.empty());
    game().OnVehicleClick(cars.front());
    FinishUses();
    EXPECT_FALSE(WindowsManager::Instance().IsAnyWindowOpened());
    EXPECT_THAT(Sent(), testing::IsEmpty());
}

} // namespace
} // namespace brumvale
