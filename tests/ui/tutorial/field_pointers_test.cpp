// The help arrow, the vignette and the timers over a real field.

#include "engine/input/input.h"
#include "engine/widgets/widget.h"
#include "field/geometry/iso_math.h"
#include "fieldview/effects/floating_timer.h"
#include "missions/help/tutorial_arrow.h"
#include "support/game_test.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/counters/trip_timer.h"
#include "ui/hud/home_hud.h"
#include "ui/hud/tools/interactive_container.h"
#include "ui/tutorial/round_vingette_controller.h"

namespace brumvale {
namespace {

using engine::Vec2;

class FieldPointersTest : public GameTest {
protected:
    // An upper bound in frames for the view's pan, also used to wait until arrows, the vignette
    // and timers are gone.
    static constexpr int kPanFrames = 180;

    /// A van that has just set out with its first cargo.
    static VehicleVOPtr SendVehicle() {
        // Runs before the vehicle is made, so that the transport manager has handled the loaded
        // library by the time a trip is set.
        TransportManager::Current().afterLibraryLoaded();
        const auto vehicle = std::make_shared<VehicleVO>(Item("farm_van"));
        vehicle->SetTripWithCargoIndex(0, 0);
        // Set by hand to the fixture's start time, so the trip begins at a known moment and
        // Duration can be skipped exactly.
        vehicle->sendTime = kStartTime;
        return vehicle;
    }

    UserInterface& ui = UserInterface::Instance();
    // Initialised from ui, so it has to stay declared after it.
    TutorialArrow& arrow = ui.GetTutorialArrow();
};

TEST_F(FieldPointersTest, TheArrowBringsItsObjectIntoViewAndPassesAClickOn) {
    const GameFieldObjectPtr wheat = Find("wheat");
    VantrelGUI::instance().showHelpArrowOnFieldObject(nullptr, wheat, true);
    Step(kPanFrames);
    // Worked out after the pan, since moving the view changes where the object is on the screen.
    const Vec2 top(IsoMath::ToScreen(IsoMath::ObjectTopCenterWorld(*wheat)));
    EXPECT_LT(engine::Length(Vec2(arrow.node().worldPosition()) - top), 1.0f);
    // While the arrow blocks, it lets through its own object and refuses others such as the house.
    EXPECT_TRUE(VantrelGUI::instance().blockedByTutorialArrow());
    EXPECT_FALSE(arrow.IsTargetCorrect(Find("house_1")));
    EXPECT_TRUE(arrow.IsTargetCorrect(wheat));

    engine::Input& input = engine::Scene::Get<engine::Input>();
    // The press lands on the arrow's picture and not on the crop, so the tools can open only if
    // the arrow passes the click on.
    const Vec2 point = engine::Widget::Of(*arrow.node().Find("Arrow")).ScreenRect().center();
    input.PressMouse(point);
    // A frame between press and release lets the input see them as two separate events.
    Step();
    input.ReleaseMouse(point);
    Step();
    const auto* shovel = ui.Find<InteractiveContainer>();
    EXPECT_TRUE(shovel && shovel->node().activeSelf());
}

TEST_F(FieldPointersTest, TheArrowAndTheVignetteFindAVehicle) {
    const VehicleVOPtr vehicle = SendVehicle();
    VantrelGUI::instance().showHelpArrowOnVehicle(nullptr, vehicle, false, 1.0f);
    Step(5);
    EXPECT_FALSE(arrow.Suspended()) << "a vehicle's picture is made with it";
    const engine::Node& picture = vehicle->vehicleSprite()->node();
    // Any accepts the vehicle whatever the kind of target, while a specific kind has to match as
    // well.
    EXPECT_TRUE(arrow.IsTargetCorrect(vehicle, TargetTypeEnum::Any));
    EXPECT_FALSE(arrow.IsTargetCorrect(vehicle, TargetTypeEnum::ShopButton));

    ui.FocusOnSpeedUpVehicle(vehicle);
    const auto* vignette = ui.Find<RoundVingetteController>();
    ASSERT_TRUE(vignette);
    // Compared by address: the vignette must follow the vehicle's own picture.
    EXPECT_EQ(vignette->Target(), &picture);
    // Nothing hides the arrow or the vignette here; both have to go by themselves within these
    // frames.
    Step(kPanFrames);
    EXPECT_FALSE(arrow.Visible() || vignette->node().activeSelf());
    vehicle->kill();
}

TEST_F(FieldPointersTest, TheTripTimerRunsUntilTheVehicleIsBack) {
    const VehicleVOPtr vehicle = SendVehicle();
    HomeHud& hud = *ui.Find<HomeHud>();
    hud.ShowTripTimer(vehicle);
    Step();
    EXPECT_TRUE(hud.node().GetBelow<TripTimer>(engine::Search::ActiveOnly));
    // Moves time past the whole trip; the frames after it give the timer the chance to notice and
    // leave.
    Skip(vehicle->Duration());
    Step(kPanFrames);
    EXPECT_FALSE(hud.node().GetBelow<TripTimer>(engine::Search::ActiveOnly));
}

TEST_F(FieldPointersTest, MoreTapsOnACropKeepItsOneTimerUpOnlyALittleLonger) {
    const GameFieldObjectPtr crop = Add(fmt::format("corn|12|12|1|{}", kStartTime));
    // The first call adds nothing, the second adds 1, and the third leaves it at 1 and not 2, so
    // repeated taps do not add up.
    for (const float extra : {0.0f, 1.0f, 1.0f}) {
        ui.AddFloatingTimer(crop);
        ASSERT_TRUE(FloatingTimer::GetShown(crop));
        EXPECT_EQ(FloatingTimer::GetShown(crop)->extraDuration(), extra);
    }
}

} // namespace
} // namespace brumvale
