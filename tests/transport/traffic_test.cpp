/*
 * Runs passing cars, guest cars and guest ships on a small street map and checks when they set
 * out, where they stop and that they return to their pools. The manager counts its updates between
 * launches and moves vehicles between waiting and active lists. Tests of timing use Tick, which
 * updates the manager alone, while tests of whole drives use Play, which moves the vehicles as
 * well. The walk tests update one car's action themselves, so that they can look at its state
 * after each frame.
 */
#include "content/globals/game_constants.h"
#include "engine/core/random.h"
#include "field/geometry/iso_math.h"
#include "foundation/actions/action_manager.h"
#include "foundation/util/collections_utils.h"
#include "transport/traffic/action_npc_no_path_vehicle_animation.h"
#include "transport/traffic/action_npc_transit_vehicle_animation.h"
#include "transport/traffic/npc_targets.h"
#include "transport/transport_test.h"
#include "transport/vehicles/vehicle_sprite.h"

#include <cmath>
#include <functional>

namespace brumvale {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Five of the passing cars, one guest ship and a town hall; the catalogue lacks the other traffic.
constexpr std::string_view kTraffic = R"(<library>
<item id="car_small" url="v.png" title="Car"><car/></item>
<item id="police" url="v.png" title="Police"><car/></item>
<item id="van_01" url="v.png" title="Van"><car/></item>
<item id="ambulance" url="v.png" title="Ambulance"><car/></item>
<item id="car_red" url="v.png" title="Red car"><car/></item>
<item id="fishing_smack" url="v.png" title="Smack"><car engine="1"/><modifierData modPort="-1"/></item>
<item id="government_l1" url="garage.png" title="Town hall">
  <field sizeX="4" sizeY="4" sizeZ="2"/><building type="2" buildingTime="60"/>
</item>
</library>)";

// Must equal the number of car items in kTraffic. The smack does not count, since it goes to the
// guest ships.
constexpr int kCarsInCatalogue = 5;

/// The main road with a side street from its junction, (-2, 8) to (10, 8), and a market beside the street.
class TrafficTest : public TransportTest {
protected:
    TrafficTest() {
        // The vehicles have to be in the library before onGameInitialized below, which builds the
        // traffic from it.
        Library::instance().Load(kTraffic);
        ActionManager::instance()
            .getQueueByName(GameConstants::TRANSPORT_ANIMATION_QUEUE)
            .setParallelExecution(true);
        LayMainRoad();
        for (int x = 0; x <= 10; x += 2) {
            Lay(x, 8);
        }
        market = Build("market_l1", 4, 10);
        manager.onGameInitialized();
        // Part of the traffic is missing on purpose, so these warnings are expected and are taken
        // out of the log.
        log.TakeWarnings("is not in the catalogue");
    }

    /// Ticks of the manager alone, as the frames count them; the drives do not move.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            manager.update();
        }
    }

    GameFieldObjectPtr market;
};

TEST_F(TrafficTest, LeavesOutTheCarsAndShipsThatTheCatalogueLacks) {
    EXPECT_THAT(manager.npcVehicles(), SizeIs(kCarsInCatalogue));
    // Nothing has set out yet, so the waiting list still holds all the cars, in the same order.
    EXPECT_EQ(manager.npcVehiclesWaiting(), manager.npcVehicles());
    ASSERT_THAT(manager.guestShipsWaiting(), SizeIs(1));
    EXPECT_EQ(manager.guestShipsWaiting()[0]->libraryItem()->id, "fishing_smack");
    for (const VehicleVOPtr& car : manager.npcVehicles()) {
        EXPECT_TRUE(car->npc());
    }
    EXPECT_FALSE(manager.guestShipsWaiting()[0]->npc());
}

TEST_F(TrafficTest, AGuestCarComesAfterItsIntervalCountedInTicks) {
    // The count has to pass the interval, not just reach it: these ticks bring no guest, and the
    // one after them does.
    Tick(TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH);
    EXPECT_THAT(manager.guestVehiclesActive(), IsEmpty());
    Tick(1);
    ASSERT_THAT(manager.guestVehiclesActive(), SizeIs(1));
    const VehicleVOPtr guest = manager.guestVehiclesActive()[0];
    EXPECT_TRUE(guest->guest());
    // The guest heads for the piece of street beside the market at (4, 10), the only building
    // here.
    EXPECT_EQ(guest->guestTargetFieldObject(), At(4, 8));

    // Its start restarts the count of the passing cars too, and only one guest comes at a time.
    const std::size_t passing = manager.npcVehiclesActive().size();
    Tick(120);
    EXPECT_EQ(manager.npcVehiclesActive().size(), passing);
    // A whole interval passes again, yet the first guest is still out and keeps a second one from
    // starting.
    Tick(TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH + 1);
    EXPECT_THAT(manager.guestVehiclesActive(), SizeIs(1));

    // Called by hand, because Tick moves no drives and the guest would not get home by itself. The
    // car loses its guest state and its target and joins the end of the passing cars' queue.
    manager.onNPCVehicleReturned(guest);
    EXPECT_FALSE(guest->guest());
    EXPECT_EQ(guest->guestTargetFieldObject(), nullptr);
    EXPECT_THAT(manager.guestVehiclesActive(), IsEmpty());
    EXPECT_EQ(manager.npcVehiclesWaiting().back(), guest);
}

TEST_F(TrafficTest, UnderTheGuestsBoosterUpToThreeGuestCarsComeAtMostEvery451Ticks) {
    manager.guestVehicleFramesBetweenLaunch = TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH / 2;
    manager.guestVehiclesActiveMax = TransportManager::GUEST_VEHICLES_ACTIVE_MAX * 3;
    const int interval = manager.guestVehicleFramesBetweenLaunch;
    // The catalogue's five cars would soon all be out, passing or visiting: keep the passing ones home.
    const auto tick = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            Tick(1);
            // The loop runs over a copy, because onNPCVehicleReturned takes the car out of the
            // active list.
            for (const VehicleVOPtr& car : VehicleList(manager.npcVehiclesActive())) {
                manager.onNPCVehicleReturned(car);
            }
        }
    };
    for (const std::size_t guests : {1u, 2u, 3u}) {
        // Each round repeats the rule of the single guest: a full interval changes nothing, and
        // the next tick adds one car.
        tick(interval);
        EXPECT_THAT(manager.guestVehiclesActive(), SizeIs(guests - 1));
        tick(1);
        EXPECT_THAT(manager.guestVehiclesActive(), SizeIs(guests));
    }
    // Time enough for several more launches, so only the maximum can be holding the fourth guest
    // back.
    tick(3 * interval);
    EXPECT_THAT(manager.guestVehiclesActive(), SizeIs(3));
}

TEST_F(TrafficTest, NoGuestComesWhenTheMainRoadHasLostItsEnds) {
    // These are the pieces where the two lanes enter the field. With both gone, a launch finds no
    // place to start from.
    Lift(At(TransportManager::MAIN_ROAD_2_X, TransportManager::MAIN_ROAD_DIR_1_Y));
    Lift(At(TransportManager::MAIN_ROAD_1_X, TransportManager::MAIN_ROAD_DIR_2_Y));
    Tick(TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH + 20);
    EXPECT_THAT(manager.guestVehiclesActive(), IsEmpty());
    // A launch that fails must leave its car in one of the two lists, or the pool would shrink
    // with each attempt.
    EXPECT_EQ(manager.npcVehiclesWaiting().size() + manager.npcVehiclesActive().size(),
              std::size_t{kCarsInCatalogue});
    // The interval is over after its last tick, and each of the 20 ticks that follow tries again
    // and warns, hence at least 20.
    EXPECT_GE(log.TakeWarnings("Не найдена точка старта"), 20);
}

TEST_F(TrafficTest, AGuestStopsOnlyNearTheTownHallWhenThereIsOne) {
    Build("market_l1", 30, 30);
    const GameFieldObjectPtr hall = Build("government_l1", 8, 10);
    const engine::Vec3 centre = IsoMath::ObjectCenterIso(*hall);
    std::set<GameFieldObjectPtr> chosen;
    // The choice is random, so it is drawn 40 times to see both buildings within reach and to give
    // the far market at (30, 30) a chance to turn up wrongly.
    for (int i = 0; i < 40; ++i) {
        const GameFieldObjectPtr building = manager.getRandomBuildingForGuestVehicle();
        ASSERT_NE(building, nullptr);
        const engine::Vec3 at = IsoMath::ObjectCenterIso(*building);
        // Squared distances are compared: 144 stands for a radius of 12 around the centre of the
        // hall. The hall itself is a valid choice.
        EXPECT_LE(std::pow(at.x - centre.x, 2) + std::pow(at.y - centre.y, 2), 144);
        chosen.insert(building);
    }
    EXPECT_EQ(chosen, (std::set<GameFieldObjectPtr>{market, hall}));
}

TEST_F(TrafficTest, NeverMoreThanThreeCarsPassAtOnceAndEachGoesBackToThePool) {
    manager.guestVehiclesActiveMax = 0;
    std::size_t most = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        // One frame at a time, so that the limit is checked after each of them and not just at the
        // end.
        Play(1);
        most = std::max(most, manager.npcVehiclesActive().size());
        ASSERT_LE(manager.npcVehiclesActive().size(), 3u);
    }
    // Shows that the limit was really reached; otherwise the check inside the loop could pass with
    // no car on the road.
    EXPECT_EQ(most, 3u);
    EXPECT_EQ(manager.npcVehiclesActive().size() + manager.npcVehiclesWaiting().size(),
              std::size_t{kCarsInCatalogue});
    for (const VehicleVOPtr& car : manager.npcVehiclesWaiting()) {
        // A car back in the pool must have let go of its drive, and its sprite must be off the
        // field, or the next launch would start from leftovers.
        EXPECT_EQ(car->activeAction, nullptr);
        EXPECT_EQ(car->vehicleSprite()->parent(), nullptr);
    }
}

TEST_F(TrafficTest, AGuestShipBerthsBesideThePlayersShipsAndNotWhileOneOfThemIsOut) {
    const GameFieldObjectPtr port = Build("port", 10, -3);
    Garage& ships = *player->port();
    ships.SetCapacity(2);
    // Pretends that one of the player's ships is out, which holds the guest back even though its
    // interval has run out.
    ships.setVehiclesOnField(1);
    Tick(TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH + 20);
    EXPECT_THAT(manager.guestShipsActive(), IsEmpty());

    ships.setVehiclesOnField(0);
    // Holding the ship back did not restart the count, so a single tick is enough once the
    // player's ship is home.
    Tick(1);
    ASSERT_THAT(manager.guestShipsActive(), SizeIs(1));
    const VehicleVOPtr ship = manager.guestShipsActive()[0];
    // The player's own ships lie at (14, -2).
    EXPECT_EQ(ship->guestTargetFieldObject(), At(14, 0));

    // Taking the port away while it sails in sends it back to sea and to its pool.
    for (int frame = 0; frame < 100 && !ship->activeAction; ++frame) {
        Play(1);
    }
    // The ship counts as active before its drive begins, hence the frames played above. Their
    // number is bounded, so a ship that never sets off fails here instead of hanging the test.
    ASSERT_NE(ship->activeAction, nullptr);
    field->removeObject(port);
    manager.unregisterGarage(port);
    EXPECT_THAT(manager.guestShipsActive(), IsEmpty());
    EXPECT_THAT(manager.guestShipsWaiting(), SizeIs(1));
    EXPECT_FALSE(ship->guest());
    EXPECT_EQ(ship->activeAction, nullptr);
}

TEST_F(TrafficTest, AGuestShipLeavesTheFieldForItsPoolWhereverItsVisitIsWhenAPortComesOrGoes) {
    struct Moment {
        const char* name;
        std::function<bool(VehicleVO&)> reached;
    };
    // Each predicate is asked before the first frame and after each one played. The first moment
    // holds at once, so the port then changes before the ship has moved at all.
    const std::vector<Moment> moments{
        {"before it has set off", [](VehicleVO& ship) { return !ship.activeAction; }},
        {"while it sails in", [](VehicleVO& ship) { return ship.activeAction != nullptr; }},
        {"while it waits at its berth",
         [](VehicleVO& ship) { return ship.state() == VehicleVO::STATE_GUEST_READY_FOR_REWARD; }},
    };
    struct Change {
        const char* name;
        std::function<void(const GameFieldObjectPtr& port)> make;
    };
    const std::vector<Change> changes{
        {"the port goes",
         [&](const GameFieldObjectPtr& port) {
             field->removeObject(port);
             manager.unregisterGarage(port);
         }},
        // The new port lays its own lane; the visit on the old one must not go on as a passing car's.
        {"another port comes", [&](const GameFieldObjectPtr&) { Build("port", 40, -3); }},
    };
    player->port()->SetCapacity(2);
    for (const Change& change : changes) {
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(change.name) + ", " + moment.name);
            // Each case starts without a port, which the clean-up at the end of the loop ensures,
            // and sets a new guest on its way.
            const GameFieldObjectPtr port = Build("port", 10, -3);
            Tick(TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH + 1);
            ASSERT_THAT(manager.guestShipsActive(), SizeIs(1));
            const VehicleVOPtr ship = manager.guestShipsActive()[0];
            for (int frame = 0; frame < 3000 && !moment.reached(*ship); ++frame) {
                Play(1);
            }
            ASSERT_TRUE(moment.reached(*ship));

            change.make(port);
            EXPECT_THAT(manager.guestShipsActive(), IsEmpty());
            // Long enough for a visit left running to have ended.
            manager.guestVehiclesActiveMax = 0;
            // No new guest may start during these frames, or it would be mistaken for the old
            // visit. The maximum is restored afterwards, because the next case needs a guest
            // again.
            Play(3000);
            manager.guestVehiclesActiveMax = TransportManager::GUEST_VEHICLES_ACTIVE_MAX;
            EXPECT_THAT(manager.guestShipsActive(), IsEmpty());
            EXPECT_THAT(manager.guestShipsWaiting(), SizeIs(1));
            // Ships and passing cars have separate pools, and a visit that is broken off must not
            // put the ship among the cars.
            EXPECT_FALSE(CollectionsUtils::Contains(manager.npcVehiclesWaiting(), ship));
            EXPECT_FALSE(ship->guest());
            EXPECT_EQ(ship->activeAction, nullptr);
            // The cast gives null both for a sprite without a parent and for one whose parent is
            // no field object. Only a sprite still attached to something on the field fails.
            EXPECT_EQ(dynamic_cast<const GameFieldObject*>(ship->vehicleSprite()->parent()), nullptr);
            EXPECT_FALSE(ship->vehicleSprite()->statePopUp());
            // The loop runs over a copy, since removing a port changes the field's own list. After
            // the second kind of change two ports are left to remove, after the first none.
            for (const GameFieldObjectPtr& object : GameFieldObjects(field->getAllObjects())) {
                if (object->libraryItem()->garageType() == GarageType::PORT) {
                    field->removeObject(object);
                    manager.unregisterGarage(object);
                }
            }
        }
    }
}

TEST_F(TrafficTest, ACarInTransitDrivesItsLegsAndGoesBackToThePool) {
    manager.guestVehiclesActiveMax = 0;
    // This car is made here and is not one of the manager's own, so its place at the end of the
    // waiting list below can only come from the route's ending.
    const auto car = std::make_shared<VehicleVO>(Item("police"), true);
    const auto route = std::make_shared<ActionNPCTransitVehicleAnimation>(
        &manager, car, At(TransportManager::MAIN_ROAD_2_X, TransportManager::MAIN_ROAD_DIR_1_Y), At(10, 8));
    ActionManager::instance().startAction(route, GameConstants::TRANSPORT_ANIMATION_QUEUE);
    bool drove = false;
    for (int frame = 0; frame < 6000 && !route->isKilled(); ++frame) {
        Play(1);
        // Remembers whether the sprite was ever on the field. A route that ended at once without
        // driving would otherwise pass the remaining checks.
        drove = drove || car->vehicleSprite()->parent() != nullptr;
    }
    EXPECT_TRUE(route->isKilled());
    EXPECT_TRUE(drove);
    EXPECT_EQ(car->vehicleSprite()->parent(), nullptr);
    EXPECT_EQ(manager.npcVehiclesWaiting().back(), car);
}

/// One passing car wandering from a road that the test chooses.
class NPCWalkTest : public TrafficTest {
protected:
    NPCWalkTest() {
        manager.guestVehiclesActiveMax = 0;
        // Taken while no update has run, so the car is still waiting and no other drive has a hold
        // on it.
        car = manager.npcVehicles()[0];
    }

    /// Starts the car's wander on the segment of the piece at (x, y), the only one that it may draw.
    std::shared_ptr<ActionNPCNoPathVehicleAnimation> WalkFrom(int x, int y) {
        auto walk = std::make_shared<ActionNPCNoPathVehicleAnimation>(&manager, car);
        // The starting piece is drawn at random, so the seeds 0, 1, 2 and so on are tried until a
        // walk begins where the test wants it. The order is fixed, which makes the choice
        // repeatable.
        for (int tries = 0; tries < 200; ++tries) {
            engine::SeedRandom(tries);
            walk = std::make_shared<ActionNPCNoPathVehicleAnimation>(&manager, car);
            // Started directly and not through the ActionManager, so the walk advances only when a
            // test calls updateAction.
            walk->startAction();
            if (walk->isStarted() && walk->currRoad() == At(x, y)->roadData()) {
                return walk;
            }
            // Ends the unwanted walk before the next try, so that it no longer holds its pieces of
            // road.
            walk->kill();
        }
        ADD_FAILURE() << "no walk from " << x << ", " << y;
        return walk;
    }

    /// Plays the walk's own updates; the manager starts nothing meanwhile.
    void Drive(const std::shared_ptr<ActionNPCNoPathVehicleAnimation>& walk, int frames) {
        for (int i = 0; i < frames && walk->isStarted(); ++i) {
            walk->updateAction();
        }
    }

    VehicleVOPtr car;
};

TEST_F(NPCWalkTest, KeepsToTheDrivingDirectionOfTheMainRoadsLanes) {
    std::set<std::pair<int, int>> visited;
    for (int run = 0; run < 20; ++run) {
        auto walk = WalkFrom(-4, 20);
        for (int frame = 0; frame < 3000 && walk->isStarted(); ++frame) {
            walk->updateAction();
            if (!walk->nextRoad()) {
                continue;
            }
            const GameFieldObjectPtr next = walk->nextRoad()->gameFieldObject();
            const GameFieldObjectPtr curr = walk->currRoad()->gameFieldObject();
            // Only a step that stays in its lane is checked, since one across the junction changes
            // x. At x = -4 cars drive towards smaller y, and at x = -6 towards larger y.
            if (next->isoX() == TransportManager::MAIN_ROAD_2_X && curr->isoX() == next->isoX()) {
                EXPECT_LT(next->isoY(), curr->isoY());
            }
            if (next->isoX() == TransportManager::MAIN_ROAD_1_X && curr->isoX() == next->isoX()) {
                EXPECT_GT(next->isoY(), curr->isoY());
            }
            visited.insert({curr->isoX(), curr->isoY()});
        }
        EXPECT_FALSE(walk->isStarted());
    }
    // Without this the direction checks might never have run, for example if each car had left the
    // lane at once.
    EXPECT_TRUE(visited.contains({-4, 12})) << "never drove down the lane";
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(NPCWalkTest, TakesAtMostEightMoreStepsOnceItDrivesAlongTheMainRoad) {
    // True for a step along a lane in its driving direction. Crossing from one lane to the other
    // at the junction does not count.
    const auto alongALane = [](const GameFieldObject& from, const GameFieldObject& to) {
        return (to.isoX() == TransportManager::MAIN_ROAD_1_X && from.isoX() == to.isoX() &&
                to.isoY() > from.isoY()) ||
               (to.isoX() == TransportManager::MAIN_ROAD_2_X && from.isoX() == to.isoX() &&
                to.isoY() < from.isoY());
    };
    int joined = 0;
    for (int run = 0; run < 20; ++run) {
        auto walk = WalkFrom(4, 8);
        // Pieces driven onto since the car first headed along a lane; -1 before.
        int since = -1;
        GameFieldObjectRoadDataPtr on = walk->currRoad();
        for (int frame = 0; frame < 3000 && walk->isStarted(); ++frame) {
            walk->updateAction();
            if (!walk->isStarted()) {
                break;
            }
            if (walk->currRoad() != on) {
                on = walk->currRoad();
                // Counted before the check for joining, so the piece on which the car turns into
                // the lane is number 0 and the next one is number 1.
                since += since >= 0 ? 1 : 0;
            }
            if (since < 0 && walk->nextRoad() &&
                alongALane(*walk->currRoad()->gameFieldObject(), *walk->nextRoad()->gameFieldObject())) {
                since = 0;
                ++joined;
                // On joining, the walk cuts its remaining steps down to the limit. The count in
                // since confirms independently that it then keeps to it.
                EXPECT_LE(walk->stepsAllowed() - walk->stepsTaken(),
                          ActionNPCNoPathVehicleAnimation::kStepsOnMainRoad);
            }
        }
        EXPECT_FALSE(walk->isStarted());
        EXPECT_LE(since, ActionNPCNoPathVehicleAnimation::kStepsOnMainRoad);
    }
    EXPECT_GT(joined, 0) << "no car joined the main road";
}

TEST_F(NPCWalkTest, TurnsBackAtTheFirstDeadEndAndFadesOutAtTheSecond) {
    auto walk = WalkFrom(6, 8);
    Drive(walk, 3000);
    EXPECT_FALSE(walk->isStarted());
    EXPECT_LE(walk->deadEnds(), 1);
    EXPECT_EQ(car->activeAction, nullptr);
    // The car may have faded out at the end, but it has to be opaque again for its next drive.
    EXPECT_EQ(car->vehicleSprite()->alpha(), 1);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(NPCWalkTest, HoldsThePiecesThatItIsOnAndDrivesTo) {
    auto walk = WalkFrom(4, 8);
    for (int frame = 0; frame < 200 && walk->isStarted(); ++frame) {
        walk->updateAction();
        ASSERT_TRUE(walk->currRoad()->canNotDelete());
        if (walk->nextRoad()) {
            ASSERT_TRUE(walk->nextRoad()->canNotDelete());
            // The sprite already hangs on the piece ahead while the car is still on its way there.
            EXPECT_EQ(car->vehicleSprite()->parent(), walk->nextRoad()->gameFieldObject().get());
        }
    }
    // Two pieces are held while the car is between them, and one when there is no next piece or it
    // is the current one.
    EXPECT_EQ(Drivers(), walk->nextRoad() && walk->nextRoad() != walk->currRoad() ? 2 : 1);
    walk->kill();
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(NPCWalkTest, CreepsBeforeACrosswalkWithPedestriansOnIt) {
    auto walk = WalkFrom(4, 8);
    // The piece that the car is heading for when the walk begins. The reference stays the right
    // one as long as no step is finished, which the check of stepsTaken confirms.
    GameFieldObjectRoadData& next = *walk->nextRoad();
    next.setCrosswalk(Direction::NW);
    ASSERT_TRUE(next.isCrosswalk());
    next.SetPedestrians(1);
    Drive(walk, 120);
    // After 120 frames the car has slowed to its creeping speed but has not reached the crosswalk,
    // so it counts no step.
    EXPECT_NEAR(walk->speed(), ActionNPCNoPathVehicleAnimation::kCrosswalkSpeed, 0.05);
    EXPECT_EQ(walk->stepsTaken(), 0);
    // With the crosswalk free, the same number of frames is enough to drive onto the piece.
    next.SetPedestrians(0);
    Drive(walk, 120);
    EXPECT_GT(walk->stepsTaken(), 0);
    walk->kill();
}

TEST(NPCTargetsTest, ShortSegmentsAndTheLanesLeavingTheFieldAreNeverTargets) {
    NPCTargets targets;
    // Pieces of one and two cells, and the halves of the lanes that lead away.
    targets.OnAddRoad(20, 20);
    targets.OnAddRoad(30, 20);
    targets.OnAddRoad(32, 20);
    // Six pieces in each lane are long enough to be a target, so only their place rules them out:
    // cars at x = -6 leave towards larger y and those at x = -4 towards smaller y.
    for (int y = 10; y <= 20; y += 2) {
        targets.OnAddRoad(-6, y);
    }
    for (int y = -10; y <= 0; y += 2) {
        targets.OnAddRoad(-4, y);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(targets.TryToGetNextTargetPosition());
    }
    // A row of four pieces away from the lanes is the first that may give a target.
    for (int x = 40; x <= 46; x += 2) {
        targets.OnAddRoad(x, 0);
    }
    for (int i = 0; i < 20; ++i) {
        // An empty answer is still allowed here, so only the targets that do come are checked.
        // They may be 40, 42 or 44, but not 46, the last piece of the row.
        const std::optional<Cell> target = targets.TryToGetNextTargetPosition();
        if (target) {
            EXPECT_EQ(target->y, 0);
            EXPECT_GE(target->x, 40);
            EXPECT_LT(target->x, 46);
        }
    }
}

} // namespace
} // namespace brumvale
