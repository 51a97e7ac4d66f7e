/*
 * The drag tools of the HUD are tried with a simulated mouse: sowing from the tray, harvesting
 * with the shovel and spreading fertiliser. Drag turns a list of screen points into a press, one
 * move a frame and a release, while Over and Middle find those points from cells and nodes. Such a
 * point holds only for the camera position at the time, so the fixture places the camera first and
 * lets it settle. The later tests leave the field alone and check that the tray, the hint and the
 * pointing hand stay in view and out of each other's way.
 */
#include "content/texts/vantrel_texts.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "field/extensions/grow_data.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/input/input_event_manager.h"
#include "support/game_test.h"
#include "support/hud_checks.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"
#include "ui/hud/tools/interactive_container.h"
#include "ui/widgets/shop_mini_item.h"

namespace brumvale {
namespace {

using engine::Vec2;
using testing::ElementsAre;

constexpr std::string_view kFertilizer = "item_bulb_fertilizer";

/// The farm's six beds of wheat have their corners at x 2, 4 and 6 and y 12 and 14.
class DragToolsTest : public GameTest {
protected:
    DragToolsTest() {
        // Without the opening zoom the cells fall on the same screen points in every test.
        InputEventManager::Instance().SetStartZoom(false);
        Game::Facade::GetCameraController()->LookAt(IsoMath::ToWorld(6, 15));
        Step(kSettleFrames);
    }

    static constexpr int kSettleFrames = 30;

    // The beds are two cells wide, so 1.2 from the corner is just past the middle of a bed and
    // well away from its neighbours.
    static Vec2 Over(int x, int y) { return IsoMath::ToScreen(IsoMath::ToWorld(x + 1.2f, y + 1.2f)); }
    static Vec2 Middle(engine::Node* node) {
        return engine::Widget::Of(*engine::Handle(node)).ScreenRect().center();
    }
    static int SeedPrice() { return static_cast<int>(Item("wheat")->shopData->price.at(0).cnt); }
    static GameFieldObjectPtr At(int x, int y) { return game().field().Mask().GetObjectAt({x, y}); }
    // Bare ground gives an empty text, so cells can be compared without a check for null.
    static std::string IdAt(int x, int y) { return At(x, y) ? At(x, y)->libraryItem()->id : ""; }

    /// Each leg takes a single frame, as a quick sweep of the mouse does.
    void Drag(Vec2 from, std::initializer_list<Vec2> way) {
        // The step after the press lets the game see it before the pointer moves. The release
        // comes wherever the pointer then is, so an empty way makes this a click on the spot.
        input.PressMouse(from);
        Step();
        for (const Vec2 point : way) {
            input.MoveMouse(point);
            Step();
        }
        input.ReleaseMouse(input.pointerPosition());
        Step(2);
    }

    void Snap(const std::string& name) {
        // Pictures are written only when the variable names a folder; otherwise this does nothing.
        if (const char* folder = std::getenv("BRUMVALE_SHOTS")) {
            Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    void ClearBeds() {
        for (const GameFieldObjectPtr& crop : FindAll("wheat")) {
            // Taking the crop off the field does not go through the game, which is therefore told
            // in a second call.
            game().field().removeObject(crop);
            game().onFieldObjectRemoved(crop, true);
        }
    }

    void OpenTray() {
        // Cell (3, 15) is the middle of the bed with its corner at (2, 14), so that is the tapped
        // bed in the tests that sow.
        game().TryAddPlantBed(IsoMath::ToWorld(3, 15));
        Step(kSettleFrames);
    }

    // Looked up on each call, because the card moves when the tray scrolls. The tray has to be
    // open, as hidden cards are passed over.
    Vec2 Seed() const { return Middle(hud.node().FindByName("wheat", engine::Search::ActiveOnly)); }
    engine::Node& Tool() const { return ui.Find<InteractiveContainer>()->node(); }
    Vec2 ToolIcon() const { return Middle(Tool().Find("Resource")); }

    engine::Input& input = engine::Scene::Get<engine::Input>();
    UserInterface& ui = UserInterface::Instance();
    HomeHud& hud = *ui.Find<HomeHud>();
};

TEST_F(DragToolsTest, SowingStartsOnTheTappedBedAndGoesOnBesideIt) {
    ClearBeds();
    // This crop at (6, 12) is next to the bed at (6, 14) but not to the tapped one at (2, 14).
    Add("wheat|6|12|10|0");
    OpenTray();
    // A move of 60 to the side ends inside the tray, so nothing is sown and the tray stays open.
    Drag(Seed(), {Seed() + Vec2(60, 0)});
    EXPECT_EQ(hud.Mode(), HomeHud::ModeEnum::QuickPlant) << "the drag never left the tray";

    const int coins = Held("item_coin");
    // The beds end at y 16, so (6, 22) is bare ground: the pointer is out of the tray before it
    // comes to a bed.
    Drag(Seed(), {Over(6, 22), Over(6, 14)});
    EXPECT_EQ(FindAll("wheat").size(), 1u) << "beside a crop, but the tapped bed is still empty";
    EXPECT_EQ(hud.Mode(), HomeHud::ModeEnum::Use);

    OpenTray();
    Sent();
    // The sweep crosses (4, 14) on its way to (6, 14) and then comes back to it, yet that bed is
    // paid for once. With the crop added at the start, three sown beds make four crops.
    Drag(Seed(), {Over(2, 22), Over(2, 14), Over(6, 14), Over(4, 14)});
    EXPECT_THAT((std::vector{IdAt(2, 14), IdAt(4, 14), IdAt(6, 14)}), testing::Each("wheat"));
    EXPECT_EQ(FindAll("wheat").size(), 4u);
    EXPECT_EQ(Sent().size(), 3u);
    EXPECT_EQ(coins - Held("item_coin"), 3 * SeedPrice());
    EXPECT_EQ(hud.Mode(), HomeHud::ModeEnum::Use);
}

TEST_F(DragToolsTest, SowingEndsWhenTheCoinsRunOut) {
    ClearBeds();
    // Enough for two beds, while the sweep below passes over four.
    Hold("item_coin", 2 * SeedPrice());
    OpenTray();
    Drag(Seed(), {Over(2, 22), Over(2, 14), Over(6, 14), Over(6, 12)});
    EXPECT_EQ(FindAll("wheat").size(), 2u);
    EXPECT_EQ(Held("item_coin"), 0);
    EXPECT_EQ(hud.Mode(), HomeHud::ModeEnum::Use);
}

TEST_F(DragToolsTest, TheShovelTakesEachRipeCropOnceAndAClickTakesOnlyItsOwn) {
    std::vector<GameFieldObjectPtr> hits;
    const auto open = [&] {
        hits.clear();
        // The callback only notes the crop and does not harvest it, so the same ripe beds serve
        // all three drags.
        ui.ShowInteractiveContainerForHarvest(
            At(2, 12), [&hits](const GameFieldObjectPtr& crop) { hits.push_back(crop); });
        Step(kSettleFrames);
    };
    open();
    Snap("shovel");
    // The crop at (4, 12) lies between two points a single frame apart and must still be taken, in
    // its place on the way. Going back to (2, 12) would show a crop that is taken twice.
    Drag(ToolIcon(), {Over(2, 12), Over(6, 12), Over(2, 12)});
    EXPECT_THAT(hits, ElementsAre(At(2, 12), At(4, 12), At(6, 12)));
    EXPECT_FALSE(Tool().activeSelf());

    open();
    // A click without any movement takes the crop that the tool was opened for.
    Drag(ToolIcon(), {});
    EXPECT_THAT(hits, ElementsAre(At(2, 12)));

    // So much wheat leaves no room in the barn: the crop is not taken, and the player is told why.
    Hold("item_wheat", 100'000);
    open();
    Drag(ToolIcon(), {Over(2, 12)});
    EXPECT_THAT(hits, testing::IsEmpty());
    EXPECT_TRUE(Shows(VantrelTexts::TXT_OUT_OF_WAREHOUSE_SPACE));
}

TEST_F(DragToolsTest, FertiliserSkipsACropThatIsBeingHarvestedAndStopsWhenItRunsOut) {
    ClearBeds();
    GameFieldObjects crops;
    for (const Cell cell : {Cell{2, 12}, {4, 12}, {6, 12}, {6, 14}}) {
        crops.push_back(Add(fmt::format("wheat|{}|{}|1|{}", cell.x, cell.y, kStartTime)));
    }
    // The state is set by hand, so the crop counts as being harvested for the whole test.
    crops[1]->growData()->setState(GameFieldObjectGrowData::kStateHarvesting);
    // Two portions for the three crops that can take one: (2, 12) and (6, 12) use them up, and (6,
    // 14) goes without.
    Hold(kFertilizer, 2);
    game().growSpeedUp(crops[0]);
    Step(kSettleFrames);
    Snap("fertiliser");
    input.PressMouse(ToolIcon());
    // Written out instead of calling Drag, to look at the tool between the moves. Each step
    // handles the move of the round before, so the third look comes after the second portion is
    // spent: the tool is still there then, and closes only once the pointer has gone on to (6,
    // 14).
    for (const Vec2 point : {Over(2, 12), Over(6, 12), Over(6, 14)}) {
        Step();
        EXPECT_TRUE(Tool().activeSelf());
        input.MoveMouse(point);
    }
    Step();
    EXPECT_FALSE(Tool().activeSelf());
    EXPECT_EQ(Held(kFertilizer), 0);
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(crops[1]->growData()->state(), GameFieldObjectGrowData::kStateHarvesting);
    EXPECT_EQ(crops[3]->growData()->state(), VantrelGlobals::STATE_PLANT_GROWING);
}

TEST_F(DragToolsTest, AToolAndItsHintStayInSightWhenTheCropDoesNot) {
    ui.ShowInteractiveContainerForHarvest(At(2, 12), {});
    // The crop is at (2, 12), so these views leave it behind in three different directions, and
    // the tool cannot simply stay beside it.
    for (const Vec2 cell : {Vec2(40, 12), Vec2(2, 40), Vec2(2, -20)}) {
        Game::Facade::GetCameraController()->LookAt(IsoMath::ToWorld(cell.x, cell.y));
        Step(kSettleFrames);
        ASSERT_TRUE(Tool().activeSelf());
        ExpectNothingClippedOrCovered(Tool());
    }
}

TEST_F(DragToolsTest, TheHintKeepsClearOfTheSettingsButton) {
    ui.ShowInteractiveContainerForHarvest(At(2, 12), {});
    const engine::Rect settings = hud.SideButtonsOnScreen().at(0);
    // The crop at the left edge of the screen, at the height of the button and a little below it.
    const engine::Vec3 crop = IsoMath::ObjectCenterWorld(*At(2, 12));
    CameraController& camera = *Game::Facade::GetCameraController();
    for (const float below : {0.0f, 60.0f}) {
        camera.LookAt(crop);
        Step();
        // The tool stands a little above its crop, and the hint above the tool.
        const Vec2 wanted(settings.min.x, settings.center().y - below - 150);
        // The camera moves by the distance between where the crop is and where it is wanted. If
        // the crop shows at x 640 and should be at 40, the camera goes 600 screen points to the
        // right, which carries the crop as far to the left. The first LookAt and the step make the
        // crop's screen point current.
        camera.LookAt(crop + IsoMath::ScreenToWorld(IsoMath::ToScreen(crop)) -
                      IsoMath::ScreenToWorld(wanted));
        Step(kSettleFrames);
        const engine::Rect hint = engine::Widget::Of(*engine::Handle(Tool().FindByName("Hint"))).ScreenRect();
        EXPECT_FALSE(hint.Overlaps(settings)) << below;
        ExpectNothingClippedOrCovered(Tool());
    }
}

/// The list may show part of a crop at its edge, to say that it goes on, but never just a strip of one.
void ExpectNoCropCutToASliver(const engine::Node& hud) {
    const engine::Node* first = hud.FindByName("wheat", engine::Search::ActiveOnly);
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_NE(first, nullptr);
    const engine::Rect list =
        engine::Widget::Of(*engine::Handle(hud.FindByName("Tray", engine::Search::ActiveOnly)->Find("List")))
            .ScreenRect();
    constexpr float kLeastShownShare = 0.3f;
    for (const auto& crop : first->parent()->children()) {
        const engine::Rect card = engine::Widget::Of(*engine::Handle(crop)).ScreenRect();
        const engine::Rect shown = card.Intersection(list);
        // A crop scrolled out of the list has a share of 0 and is allowed. Of a card 100 wide, 30
        // or more may show, but not 20.
        const float share = shown.empty() ? 0.0f : shown.width() / card.width();
        EXPECT_TRUE(share == 0.0f || share >= kLeastShownShare) << crop->name() << " shows " << share;
    }
}

TEST_F(DragToolsTest, TheHandThatShowsTheDragNeverCrossesTheHint) {
    ClearBeds();
    OpenTray();
    engine::Node* panel = hud.node().FindByName("QuickPlant", engine::Search::ActiveOnly);
    ASSERT_TRUE(panel);
    engine::Node* hand = panel->FindByName("Hand", engine::Search::ActiveOnly);
    engine::Node* hint = panel->FindByName("Hint", engine::Search::ActiveOnly);
    ASSERT_TRUE(hand && hint);
    const engine::Rect hintRect = engine::Widget::Of(*engine::Handle(hint)).ScreenRect();
    // The box grows to hold every place the hand has been, which is stricter than checking each
    // frame: the hint may not lie even between two of those places.
    engine::Rect way = engine::Widget::Of(*engine::Handle(hand)).ScreenRect();
    constexpr int kLoopFrames = 130;
    for (int frame = 0; frame < kLoopFrames; ++frame) {
        Step();
        way = way.Union(engine::Widget::Of(*engine::Handle(hand)).ScreenRect());
    }
    // A hand that stood still could pass the check below without showing anything.
    EXPECT_GT(way.height(), 100.0f) << "the hand moves";
    EXPECT_FALSE(way.Overlaps(hintRect));
}

TEST_F(DragToolsTest, TheHandThatShowsTheDragStartsOnTheFirstCropWholeInView) {
    ClearBeds();
    // A high level fills the tray with enough crops for the list to scroll, which the second round
    // needs.
    player().level = 99;
    OpenTray();
    const engine::Node& panel = *hud.node().FindByName("QuickPlant", engine::Search::ActiveOnly);
    engine::Node* hand = panel.FindByName("Hand");
    ASSERT_TRUE(hand);
    // The way goes up onto the field, so that the hand sets off from its lowest point; its pivot is the
    // fingertip.
    const auto handStart = [&] {
        // Screen points go up, so the smallest y found is the start of the way, whatever part of
        // the loop the hand is in now. The frames have to cover a whole loop for that.
        Vec2 start = engine::Widget::Of(*engine::Handle(hand)).ScreenPosition();
        constexpr int kLoopFrames = 150;
        for (int frame = 0; frame < kLoopFrames; ++frame) {
            Step();
            const Vec2 fingertip = engine::Widget::Of(*engine::Handle(hand)).ScreenPosition();
            start = fingertip.y < start.y ? fingertip : start;
        }
        return start;
    };
    const auto firstIconInView = [&] {
        engine::Node& list = *panel.FindByName("List");
        const engine::Rect view = engine::Widget::Of(list).ScreenRect();
        for (const ShopMiniItem* crop : list.GetAllBelow<ShopMiniItem>(engine::Search::ActiveOnly)) {
            const engine::Rect icon = crop->IconScreenRect();
            // The part in view equals the icon only when nothing of it is cut off, so a crop half
            // scrolled out is passed over.
            if (icon.Intersection(view) == icon) {
                return icon;
            }
        }
        return engine::Rect{};
    };
    for (const float scrolled : {0.0f, 150.0f}) {
        SCOPED_TRACE(scrolled);
        // A sideways drag along the tray scrolls it; a crop that has not left the tray is not sown.
        const Vec2 first = Seed();
        // For 150 the pointer goes 75 to the left twice; for 0 it stays where it is and the list
        // is checked unscrolled.
        Drag(first, {first - Vec2(scrolled / 2, 0), first - Vec2(scrolled, 0)});
        Step(kSettleFrames);
        // Half the distance is enough, since the list need not follow the whole drag.
        ASSERT_LE(Seed().x, first.x - scrolled / 2) << "the list did not scroll";
        const engine::Rect icon = firstIconInView();
        const Vec2 start = handStart();
        // The fingertip may be off the middle of the icon by an eighth of its size, so it has to
        // point well inside it.
        EXPECT_NEAR(start.x, icon.center().x, icon.width() / 8);
        EXPECT_NEAR(start.y, icon.center().y, icon.height() / 8);
    }
}

TEST_F(DragToolsTest, TheTrayIsNeverClippedOrCovered) {
    ClearBeds();
    for (const char* language : kHudLanguages) {
        VantrelTexts::ParseTexts(
            engine::ReadFile(engine::ExecutableFolder() / "content" / language / "texts.xml").value(), false);
        VantrelTexts::OnTranslationLoaded();
        // The first level and a high one give the tray a short and a long list of crops.
        for (const int level : {1, 99}) {
            player().level = level;
            OpenTray();
            for (const glm::ivec2 size : kHudScreens) {
                // The tray is already open when the size changes, so it has to lay itself out
                // again in place.
                engine::Screen::Get().Resize(size.x, size.y);
                Step(2);
                Snap(fmt::format("tray_{}_{}_{}", level, language, size.x));
                ExpectNothingClippedOrCovered(hud.node());
                ExpectNoCropCutToASliver(hud.node());
            }
            // The tray is closed here so that the next level or language opens a new one, with its
            // own crops and texts.
            game().ClearQuickPlantMode();
        }
    }
}

} // namespace
} // namespace brumvale
