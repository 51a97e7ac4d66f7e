/*
 * Lets a new game run for a while and expects at least one pedestrian about.
 */
#include "fieldview/life/citizens_manager.h"
#include "support/game_test.h"

namespace brumvale {
namespace {

using TownspeopleTest = GameTest;

TEST_F(TownspeopleTest, WalkOnANewPlayersFarm) {
    Wait(5);
    EXPECT_FALSE(CitizensManager::Instance().pedestrians().empty());
}

} // namespace
} // namespace brumvale
