/*
 * Sends vans, guests and a balloon on drives over a small road network and checks the state, road
 * locks and flags they are left with. The fixture lays the roads and a garage; a test then makes a
 * vehicle, hands it to the manager or builds its action itself, plays frames and looks at the
 * result. A drive shows its progress through the vehicle's state, its activeAction and its
 * sprite's parent, which is the road piece it stands on. Expecting Drivers() to be 0 at the end
 * checks that a drive left nothing behind. Queue, facade and manager are shared by the steps of a
 * test, so messages and trips are cleared before the next check looks for them.
 */
#include "content/globals/game_constants.h"
#include "foundation/actions/action_manager.h"
#include "foundation/actions/complex_action.h"
#include "foundation/core/game.h"
#include "missions/help/tutorial_arrow.h"
#include "transport/actions/action_arrival_vehicle_animation.h"
#include "transport/actions/action_buying_vehicle_animation.h"
#include "transport/actions/action_departure_vehicle_animation.h"
#include "transport/actions/action_guest_vehicle_animation.h"
#include "transport/actions/action_guest_vehicle_waiting.h"
#include "transport/actions/action_vehicle_pathfinding.h"
#include "transport/roads/path_vo.h"
#include "transport/transport_test.h"
#include "transport/vehicles/aerostat_sprite.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

#include <functional>

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A garage beside a side street that leads from the main road's junction: (-2, 8) to (4, 8).
class DriveTest : public TransportTest {
protected:
    // Parallel execution is set before any drive is queued, so that several vehicles can be under
    // way at once; a van waiting behind another would otherwise hold up the whole queue. The roads
    // and the garage stand before the manager is told that the game is initialized.
    DriveTest() {
        ActionManager::instance()
            .getQueueByName(GameConstants::TRANSPORT_ANIMATION_QUEUE)
            .setParallelExecution(true);
        LayMainRoad();
        // Pieces lie two units apart, so this lays (0, 8), (2, 8) and (4, 8), which continue the
        // street from the junction at (-2, 8).
        for (int x = 0; x <= 4; x += 2) {
            Lay(x, 8);
        }
        // The garage at (4, 10) borders the last piece of the street, (4, 8), which is the piece
        // its vans arrive on.
        garage = Build("garage_l1", 4, 10);
        manager.onGameInitialized();
    }

    /// At most that many frames, stopping after the first at whose end `done` holds.
    template <class Done>
    void PlayUntil(int frames, Done done) {
        // The condition is asked before each frame, so none is played if it holds already. Running
        // out of frames is no failure here: a caller has to check afterwards what it waited for.
        for (int i = 0; i < frames && !done(); ++i) {
            Play(1);
        }
    }

    // A new van with an id of its own, but with no state set and not yet added to the facade. A
    // test that does not go through the manager's buying call adds it itself.
    VehicleVOPtr Bought() {
        const auto van = std::make_shared<VehicleVO>(Item("van"));
        van->generateObjectId();
        return van;
    }

    /// A van loaded and ready to leave from the road in front of its garage.
    VehicleVOPtr Loaded(const GameFieldObjectPtr& road) {
        // The state is set before the facade gets the van. The van is then both registered on the
        // piece and shown on it, since the road's record of its vehicles and the sprite's parent
        // are two separate things.
        const VehicleVOPtr van = Bought();
        van->setState(VehicleVO::STATE_LOADING);
        facade.AddVehicle(van);
        road->roadData()->addVehicleOnRoad(van);
        road->roadData()->addVehicleSpriteToFieldObject(van->vehicleSprite());
        return van;
    }

    /// Whether a message was opened; its pictures and letters are not to be had here.
    bool MessageShown() {
        // The expected errors are taken out of the log whether or not a window is open, so that
        // they do not count against the test.
        log.TakeErrors("The interface has no picture");
        log.TakeErrors("cannot be read");
        const auto windows = Game::Facade::GetWindowsManager();
        // The answer is kept before the windows are closed. Closing them means that a second call
        // reports a newer message and not the same one again.
        const bool shown = windows && windows->IsAnyWindowOpened();
        if (shown) {
            windows->CloseAllWindows();
        }
        return shown;
    }

    GameFieldObjectPtr garage;
};

TEST_F(DriveTest, ABoughtVanDrivesInOverTheLastPiecesAndEndsIdleInItsGarage) {
    // The rest relies on (4, 8) being the garage's road, so the test stops here if the layout ever
    // changes. The van asked about is a throwaway.
    ASSERT_EQ(manager.getRoadNearGarage(Bought(), garage), At(4, 8));
    const VehicleVOPtr van = Bought();
    manager.startBuyingAnimationActionForVehicle(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_BUYING);
    std::set<GameFieldObject*> passed;
    // The limit of 600 frames, ten seconds at sixty a second, keeps a van that never gets home
    // from hanging the test.
    for (int frame = 0; frame < 600 && van->state() != VehicleVO::STATE_IDLE; ++frame) {
        Play(1);
        // The cast gives null while the sprite has no parent or hangs on something other than a
        // piece, and such frames are skipped. On every piece it does stand on, the piece must be
        // locked against removal.
        if (auto* piece = dynamic_cast<GameFieldObject*>(van->vehicleSprite()->parent())) {
            passed.insert(piece);
            EXPECT_TRUE(piece->roadData()->canNotDelete());
        }
    }
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_THAT(manager.freeVehicles(), ElementsAre(van));
    EXPECT_FALSE(van->isWaitingForPath || van->activeAction);
    EXPECT_EQ(van->vehicleSprite()->parent(), nullptr);
    // It comes into view at most six pieces before its garage, and lets go of them all.
    EXPECT_TRUE(passed.contains(At(4, 8).get()));
    // The set counts a piece once however many frames the van spends on it, so this bounds the
    // length of the visible drive.
    EXPECT_LE(passed.size(), 6u);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, ADriveCutShortWithItsQueueLetsGoOfItsVehicleAndItsPieces) {
    const VehicleVOPtr van = Bought();
    manager.startBuyingAnimationActionForVehicle(van);
    for (int frame = 0; frame < 600 && van->state() != VehicleVO::STATE_ANIMATING_RETURN; ++frame) {
        Play(1);
    }
    // Without a running action the checks below would pass for nothing, so the test insists that
    // the drive is really under way before it is killed.
    ASSERT_NE(van->activeAction, nullptr);
    manager.Kill();
    Play(1);
    EXPECT_EQ(van->activeAction, nullptr);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, ABoughtVanWithoutAPathIsHandedToItsGarageAndWaitsForNoRoad) {
    // The piece at (20, 20) joins no other road, so a search between it and (4, 8) finds nothing.
    const GameFieldObjectPtr island = Lay(20, 20);
    const VehicleVOPtr van = Bought();
    // The drive is put together by hand below, so the flag and the state of a van being bought are
    // set by hand as well.
    van->isWaitingForPath = true;
    van->setState(VehicleVO::STATE_BUYING);
    facade.AddVehicle(van);
    const auto search = std::make_shared<ActionVehiclePathfinding>(&manager, van, At(4, 8), island, 6, true);
    auto drive = std::make_shared<ComplexAction>();
    // The search goes in ahead of the animation, which is given the same search object and depends
    // on its outcome.
    drive->addAction(search);
    drive->addAction(std::make_shared<ActionBuyingVehicleAnimation>(&manager, van, garage, search));
    ActionManager::instance().startAction(drive, GameConstants::TRANSPORT_ANIMATION_QUEUE);
    Play(60);
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_FALSE(van->isWaitingForPath);
}

TEST_F(DriveTest, ALoadedVanWithoutAWayOutStaysLoadedAndLeavesOnceARoadJoinsIt) {
    // The street ends at (4, 8), so a lane at (8, 8) is cut off by the one missing piece at (6,
    // 8).
    const GameFieldObjectPtr lane = Lay(8, 8);
    const VehicleVOPtr van = Loaded(lane);
    manager.startDepartureActionForVehicle(van);
    Play(120);
    EXPECT_EQ(van->state(), VehicleVO::STATE_LOADING);
    EXPECT_TRUE(van->isWaitingForPath);
    // The van must not vanish when its search fails: it stays on show on the lane, still loaded.
    EXPECT_EQ(van->vehicleSprite()->parent(), lane.get());
    EXPECT_THAT(manager.getVehiclesWaitingForActions(), ElementsAre(van));
    // One warning in 120 frames shows that the failed search is not repeated every frame while the
    // van waits.
    EXPECT_EQ(log.TakeWarnings("Vehicle waiting add new road"), 1);
    EXPECT_TRUE(MessageShown());

    // Laying the missing piece is all that happens here. The manager is not asked again, so the
    // van has to set off because of the road change itself.
    Lay(6, 8);
    Play(30);
    EXPECT_EQ(van->state(), VehicleVO::STATE_ANIMATING_OUT);
    EXPECT_FALSE(van->isWaitingForPath);
    Play(90);
    // The van has moved on by now, and the lane must no longer list it, or it would stay occupied
    // for others.
    EXPECT_FALSE(lane->roadData()->isContainVehicle());
    Play(1200);
    EXPECT_EQ(van->state(), VehicleVO::STATE_ON_DUTY);
    EXPECT_EQ(van->vehicleSprite()->parent(), nullptr);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, ARoadChangeOfManyPiecesStartsAWaitingDriveOnce) {
    // A loaded van cut off from the main road by a gap of two pieces, laid in one change.
    Lift(At(4, 8));
    // With (4, 8) lifted the street ends at (2, 8), which leaves (4, 8) and (6, 8) to be laid
    // before the lane is joined.
    const GameFieldObjectPtr lane = Lay(8, 8);
    const VehicleVOPtr loaded = Loaded(lane);
    manager.startDepartureActionForVehicle(loaded);
    Play(120);
    ASSERT_TRUE(loaded->isWaitingForPath);
    // Asking also closes the message of the first, expected failure. The check at the end can then
    // tell whether a later search failed too.
    ASSERT_TRUE(MessageShown());
    log.TakeWarnings("Vehicle waiting add new road");
    // No frame is played between these pieces, the purchase and the lone piece at (20, 20). Three
    // road changes thus reach the manager while one van waits and another has yet to begin, and
    // each must still drive just once.
    Lay(4, 8);
    Lay(6, 8);
    // A van just bought, whose drive has not begun when a piece is laid in the same frame.
    const VehicleVOPtr bought = Bought();
    manager.startBuyingAnimationActionForVehicle(bought);
    Lay(20, 20);

    PlayUntil(1800, [&] { return loaded->state() == VehicleVO::STATE_ON_DUTY && bought->state() == 0; });
    EXPECT_EQ(loaded->state(), VehicleVO::STATE_ON_DUTY);
    EXPECT_EQ(bought->state(), VehicleVO::STATE_IDLE);
    EXPECT_THAT(manager.freeVehicles(), ElementsAre(bought));
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(Drivers(), 0);
}

// Cancels a trip at three stages of the drive home, with a new van for each, and expects the same
// result every time: an idle, free van with no action, no flag and no drive left.
TEST_F(DriveTest, ACancelledTripEndsItsWholeDriveAndTheVehicleCanBeSentAgain) {
    // No state is compared here: the search shows in the type of the active action. A van without
    // an action gives a null cast and counts as not searching.
    const auto searching = [&](const VehicleVOPtr& van) {
        return dynamic_cast<ActionVehiclePathfinding*>(van->activeAction.get()) != nullptr;
    };
    const auto driving = [&](const VehicleVOPtr& van) {
        return van->state() == VehicleVO::STATE_ANIMATING_RETURN;
    };
    const std::pair<const char*, std::function<bool(const VehicleVOPtr&)>> moments[] = {
        {"asked for", [](const VehicleVOPtr&) { return true; }},
        {"searching", searching},
        {"driving", driving}};
    // Ids run 1001, 1002, 1003, because the vans of earlier rounds remain in the game.
    int id = 1001;
    for (const auto& [moment, reached] : moments) {
        SCOPED_TRACE(moment);
        const VehicleVOPtr van = Own(std::to_string(id++), fmt::format("van|1|{}|2", Now() - 600));
        manager.startArrivingActionForVehicle(van);
        // For "asked for" the condition holds at once, so no frame is played and the cancellation
        // arrives before the drive has had a turn.
        PlayUntil(600, [&] { return reached(van); });
        ASSERT_TRUE(reached(van));
        facade.CancelTrip(van);
        // Playing on after the cancellation gives any leftover part of the drive the chance to
        // show itself.
        Play(300);
        EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
        // Vans of earlier rounds may be free as well, so the list is searched for this one and not
        // compared as a whole.
        EXPECT_THAT(manager.freeVehicles(), Contains(van));
        EXPECT_TRUE(manager.getVehiclesOnDuty().empty());
        EXPECT_FALSE(van->isWaitingForPath || van->activeAction || van->HasDrive());
        EXPECT_FALSE(MessageShown()) << "no drive goes on to look for a road";
        EXPECT_EQ(Drivers(), 0);
        // Sending the van again proves that nothing of the old trip blocks it. That trip is
        // cancelled in turn, or the next round would find a vehicle still on duty.
        ASSERT_TRUE(manager.sendVehicle(van, nullptr, false));
        manager.CancelTrip(van);
    }
}

TEST_F(DriveTest, AVanJoiningTheQueueAtItsGarageLeavesAHelpArrowOnShowWhereItIs) {
    const VehicleVOPtr parked = Bought();
    // The parked van takes the piece in front of the garage, which forces the arriving one to stop
    // a piece earlier, at (2, 8).
    Road(4, 8).addVehicleOnRoad(parked);
    // The arrow that the player asked for, which keeps no other action back.
    VantrelGUI::instance().showHelpArrowOnFieldObject(nullptr, garage, false);
    log.TakeErrors("The interface has no picture");
    const TutorialArrow& arrow = UserInterface::Instance().GetTutorialArrow();
    ASSERT_TRUE(arrow.Visible());
    ASSERT_FALSE(arrow.Obligatory());

    // Early enough that it is not hurried home, which would let it pass in silence.
    const VehicleVOPtr van = Own("1001", fmt::format("van|1|{}|2", Now() - 300));
    manager.startArrivingActionForVehicle(van);
    PlayUntil(3600, [&] { return Road(2, 8).isContainVehicle(); });
    ASSERT_TRUE(Road(2, 8).isContainVehicle()) << "the van waits behind the one at the garage";
    // Half a second more in the queue, in which the waiting van could have drawn the arrow to
    // itself.
    Play(30);
    EXPECT_EQ(arrow.TargetAs<GameFieldObject>(), garage);
    EXPECT_EQ(arrow.TargetAs<VehicleVO>(), nullptr);
    // With the place at the garage free again, the van has to move up and finish its arrival
    // without further help.
    Road(4, 8).removeVehicleFromRoad(parked);
    PlayUntil(1800, [&] { return van->state() == VehicleVO::STATE_READY_TO_COLLECT_REWARD; });
    EXPECT_EQ(van->state(), VehicleVO::STATE_READY_TO_COLLECT_REWARD);
}

TEST_F(DriveTest, ArrivalsSetOffASecondApartAndGiveBackTheirTurnWhenTheyDoNotDrive) {
    // The timer is static and may have been moved by earlier drives, so everything below is
    // measured against its value at this point.
    const double before = ActionArrivalVehicleAnimation::StartQueueTimer();
    std::vector<std::shared_ptr<ActionArrivalVehicleAnimation>> burst;
    for (int i = 0; i < 3; ++i) {
        burst.push_back(
            std::make_shared<ActionArrivalVehicleAnimation>(&manager, Bought(), garage, nullptr, 1));
    }
    // Each arrival takes its turn when it is constructed: the three get before, before + 1 and
    // before + 2.
    EXPECT_EQ(burst[0]->startTimer(), before);
    EXPECT_EQ(burst[2]->startTimer(), before + 2);
    // Cancelled before they set off.
    burst.clear();
    // The vector held the last references, so clearing it destroys the arrivals, and their turns
    // go back without any of them having been started.
    EXPECT_EQ(ActionArrivalVehicleAnimation::StartQueueTimer(), before);

    // One that finds no path. Its van waits for one from the moment it is sent home, as the manager marks
    // it, so that the manager's round does not send it home a second time.
    const VehicleVOPtr van = Bought();
    van->setState(VehicleVO::STATE_ON_DUTY);
    facade.AddVehicle(van);
    van->isWaitingForPath = true;
    ActionManager::instance().startAction(
        std::make_shared<ActionArrivalVehicleAnimation>(&manager, van, garage, nullptr, 1),
        GameConstants::TRANSPORT_ANIMATION_QUEUE);
    Play(10);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(ActionArrivalVehicleAnimation::StartQueueTimer(), before);
    // It is back on its trip, waiting for a road rather than being sent home again every frame.
    EXPECT_EQ(van->state(), VehicleVO::STATE_ON_DUTY);
    // The van is listed once, still on its trip, after the failed drive has ended.
    EXPECT_THAT(manager.getVehiclesOnDuty(), ElementsAre(van));
    EXPECT_TRUE(van->isWaitingForPath);
    EXPECT_EQ(van->activeAction, nullptr);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, APathOfOnePieceStandsTheVehicleThereAndArrivesAtOnce) {
    const VehicleVOPtr van = Bought();
    const auto drive =
        std::make_shared<ActionMoveVehicleAnimation>(&manager, van, PathOver({At(2, 8)}), false, false, 1);
    // The drive is started and updated by hand, without a queue, so that its state can be checked
    // between the two calls.
    drive->startAction();
    EXPECT_EQ(van->vehicleSprite()->parent(), At(2, 8).get());
    // The vehicle points at its drive from the start until the drive ends, and a single update is
    // enough to end it on a path of one piece.
    EXPECT_EQ(van->activeAction, drive);
    drive->updateAction();
    EXPECT_TRUE(drive->isKilled());
    EXPECT_EQ(van->activeAction, nullptr);
    EXPECT_EQ(van->vehicleSprite()->x(), 0);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, ADriveCreepsOntoACrosswalkWithPeopleOnItAndRacesWhenSpedUp) {
    const VehicleVOPtr van = Bought();
    const auto drive = std::make_shared<ActionMoveVehicleAnimation>(
        &manager, van, PathOver({At(0, 8), At(2, 8)}), true, false, 1);
    // Started outside the queue, the drive changes its speeds only through the calls made here,
    // one step at a time.
    drive->startAction();
    // Going from (0, 8) to (2, 8), along growing x, counts as south-east, the direction the
    // crosswalk below is given too.
    EXPECT_EQ(van->vehicleSprite()->direction(), Direction::SE);
    // Both pieces are locked at the start, including the one the van has not reached yet.
    EXPECT_TRUE(Road(0, 8).canNotDelete() && Road(2, 8).canNotDelete());
    drive->checkSpeedLimit();
    EXPECT_EQ(van->speed, 1.0);
    Road(2, 8).setCrosswalk(Direction::SE);
    Road(2, 8).SetPedestrians(1);
    drive->checkSpeedLimit();
    EXPECT_EQ(van->speed, ActionMoveVehicleAnimation::kCrosswalkSpeed);
    // Fading in, it takes the slow target at once.
    drive->updateAction();
    EXPECT_EQ(drive->speed, ActionMoveVehicleAnimation::kCrosswalkSpeed);
    // The people are still on the crosswalk, so this shows that speeding up takes precedence over
    // the slow limit.
    drive->speedup();
    drive->checkSpeedLimit();
    EXPECT_EQ(van->speed, ActionMoveVehicleAnimation::HIGH_SPEED);
    // No queue will finish this drive, so it is cancelled to give back what it holds.
    drive->cancelAction();
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, AGuestDrivesInWaitsForATapAndDrivesOffWithoutOne) {
    const auto guest = std::make_shared<VehicleVO>(Item("van"), true);
    guest->setGuest(true);
    const auto visit =
        std::make_shared<ActionGuestVehicleAnimation>(&manager, guest, At(-2, 8), At(2, 8), At(-4, -16));
    // The visit comes in at (-2, 8), stops at (2, 8) and heads for (-4, -16) when it leaves.
    ActionManager::instance().startAction(visit, GameConstants::TRANSPORT_ANIMATION_QUEUE);
    Play(2);
    EXPECT_EQ(guest->state(), VehicleVO::STATE_GUEST_ARRIVING);
    for (int frame = 0; frame < 600 && guest->state() != VehicleVO::STATE_GUEST_READY_FOR_REWARD; ++frame) {
        Play(1);
    }
    ASSERT_EQ(guest->state(), VehicleVO::STATE_GUEST_READY_FOR_REWARD);
    EXPECT_EQ(guest->vehicleSprite()->parent(), At(2, 8).get());
    EXPECT_TRUE(guest->vehicleSprite()->statePopUp() && guest->vehicleSprite()->canClick());
    EXPECT_TRUE(Road(2, 8).canNotDelete());

    // It counts fixed steps, of which a second has fifty, against sixty frames.
    const int frames = ActionGuestVehicleWaiting::kDelay * 6 / 5;
    // Multiplying by 6 / 5 turns steps into frames: 500 steps would make 600 frames. The guest is
    // checked five frames before that moment and, ten frames on, five after it, which leaves room
    // for rounding.
    Play(frames - 5);
    EXPECT_EQ(guest->state(), VehicleVO::STATE_GUEST_READY_FOR_REWARD);
    Play(10);
    EXPECT_EQ(guest->state(), VehicleVO::STATE_GUEST_DEPARTURE);
    EXPECT_FALSE(guest->vehicleSprite()->statePopUp() || guest->vehicleSprite()->canClick());
    // Back in the pool, the car may soon pass by again: look at it as it leaves.
    PlayUntil(1800, [&] { return visit->isKilled(); });
    EXPECT_TRUE(visit->isKilled());
    EXPECT_EQ(guest->vehicleSprite()->parent(), nullptr);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, AGuestWhoseRoadIsTakenAwayLeavesAndEndsItsVisit) {
    const auto guest = std::make_shared<VehicleVO>(Item("van"), true);
    guest->setGuest(true);
    const auto visit =
        std::make_shared<ActionGuestVehicleAnimation>(&manager, guest, At(-2, 8), At(4, 8), At(-4, -16));
    ActionManager::instance().startAction(visit, GameConstants::TRANSPORT_ANIMATION_QUEUE);
    // Long enough for the guest to be on its way but not yet at (4, 8), so the road can be taken
    // from under its plan.
    Play(40);
    ASSERT_EQ(guest->state(), VehicleVO::STATE_GUEST_ARRIVING);
    // Without (2, 8) the stop at (4, 8) is cut off from the junction. The guest must give up its
    // visit, not wait for a new road as an owned van does.
    Lift(At(2, 8));
    PlayUntil(600, [&] { return visit->isKilled(); });
    EXPECT_EQ(guest->state(), VehicleVO::STATE_GUEST_DEPARTURE);
    EXPECT_TRUE(visit->isKilled());
    EXPECT_EQ(guest->vehicleSprite()->parent(), nullptr);
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(DriveTest, AnAerostatFliesItsWholeTripAndWaitsForNoRoadAfterIt) {
    const GameFieldObjectPtr station = Build("balloon_station", 12, 12);
    const auto balloon = std::make_shared<VehicleVO>(Item("balloon"));
    balloon->generateObjectId();
    balloon->setState(VehicleVO::STATE_LOADING);
    facade.AddVehicle(balloon);
    manager.startDepartureActionForVehicle(balloon);
    // The departure marks the balloon as waiting for a path just as it does a van, although it
    // needs no road. The flag has to be gone a few frames later, or road changes would go on
    // concerning it.
    ASSERT_TRUE(balloon->isWaitingForPath);
    Play(3);
    EXPECT_FALSE(balloon->isWaitingForPath);
    // The game reports the take-off, which puts the balloon on its trip; there is no game here to do it.
    EXPECT_EQ(balloon->state(), VehicleVO::STATE_ON_DUTY);
    facade.OnVehicleSend(balloon);
    // With no time to fill, it comes down at once, and waits at its station with its reward.
    Play(30);
    EXPECT_EQ(balloon->state(), VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    EXPECT_THAT(manager.getVehiclesWithReward(), ElementsAre(balloon));
    EXPECT_TRUE(manager.getVehiclesOnDuty().empty());
    EXPECT_EQ(balloon->activeAction, nullptr);
    EXPECT_FALSE(balloon->isWaitingForPath);
    // The flight state belongs to the aerostat's own sprite class, so the sprite is cast and
    // checked for null before it is asked.
    const auto* sprite = dynamic_cast<AerostatSprite*>(balloon->vehicleSprite().get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->InFlight());
    EXPECT_EQ(sprite->parent(), station.get());
}

// A piece can be locked by a vehicle registered on it or by a hold from a RoadLocks, and it comes
// free when the last of them is gone.
TEST_F(DriveTest, APieceStaysLockedWhileAnyVehicleHasBookedItOrDrivesOnIt) {
    GameFieldObjectRoadData& road = Road(2, 8);
    const VehicleVOPtr parked = Bought();
    road.addVehicleOnRoad(parked);
    EXPECT_TRUE(road.canNotDelete());
    road.removeVehicleFromRoad(parked);
    EXPECT_FALSE(road.canNotDelete());

    RoadLocks first;
    RoadLocks second;
    first.Hold(At(2, 8)->roadData());
    // The same holder books the piece twice on purpose: its ReleaseAll must drop whatever it holds
    // and still leave the second holder's lock in place.
    first.Hold(At(2, 8)->roadData());
    second.Hold(At(2, 8)->roadData());
    first.ReleaseAll();
    EXPECT_TRUE(road.canNotDelete());
    second.Release(At(2, 8)->roadData());
    EXPECT_FALSE(road.canNotDelete());
}

} // namespace
} // namespace brumvale
