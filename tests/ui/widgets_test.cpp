/*
 * Builds small widgets one at a time on the HUD layer and drives them by direct calls or simulated
 * input, then reads back their texts, sprites, scales and positions. Changes that take time need
 * frames between the action and the check. Where a wrong item or picture is loaded on purpose, the
 * test takes the expected errors out of the log itself. One test resizes the screen instead, to
 * check how the canvas scales and where the HUD layer ends.
 */
#include "content/catalogue/library_item.h"
#include "content/icons/asset_icon.h"
#include "engine/render/sprite.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/widgets/custom_layout_group.h"
#include "ui/widgets/pointer_widgets.h"
#include "ui/widgets/scroll_rect_page_scroller.h"
#include "ui/widgets/shop_mini_item.h"

namespace brumvale {
namespace {

using namespace kit;
using engine::Vec2;
using testing::ElementsAre;

class WidgetsTest : public UiTest {
protected:
    Element Show(Element element) { return element.Under(ui.HudLayer()); }
};

TEST_F(WidgetsTest, APriceRowReusesItsElements) {
    auto& row = Show(PriceRow({{"item_coin", 1}})).Get<PriceSprite>();
    // Kept to show by identity that later calls fill the same element and do not make a new one.
    const auto first = row.Elements().at(0);
    row.Initialize({{"item_coin", 5}, {"item_oil", 6}, {"item_wheat", 7}});
    EXPECT_THAT(TextsOf(row.node()), ElementsAre("5", "6", "7"));
    row.Initialize({{"no_such_item", 9}});
    EXPECT_EQ(log.TakeErrors("PriceElement with incorrect item: no_such_item"), 1);
    // A second message may come with the first; it is cleared here without being counted.
    log.TakeErrors("without libraryItem");
    EXPECT_THAT(TextsOf(row.node()), ElementsAre("9"));
    // Only one price is shown now, but the other two elements stay in the row for later use.
    EXPECT_EQ(row.Elements().size(), 3u);
    EXPECT_EQ(row.Elements().at(0), first);

    // The second argument puts an x before the amount.
    first->Initialize({"item_coin", 5}, true);
    EXPECT_THAT(TextsOf(row.node()), ElementsAre("x5"));
}

TEST_F(WidgetsTest, APriceShowsThePictureOfItsItem) {
    auto& row = Show(PriceRow({{"item_coin", 1}})).Get<PriceSprite>();
    const auto picture = [&] {
        // The icon gets a frame to take up its picture before the sprite is read.
        Step();
        return row.Elements().at(0)->node().Find("Icon")->Get<AssetIcon>()->image().sprite();
    };
    const engine::SpritePtr coin = picture();
    ASSERT_NE(coin, nullptr);
    row.Initialize({{"item_oil", 2}});
    const engine::SpritePtr oil = picture();
    EXPECT_NE(oil, nullptr);
    EXPECT_NE(oil, coin);
    // Same item with another amount: the sprite must stay the very same one.
    row.Initialize({{"item_oil", 3}});
    EXPECT_EQ(picture(), oil);
    row.Initialize({{"item_coin", 4}});
    EXPECT_EQ(picture(), coin);
    EXPECT_THAT(TextsOf(row.node()), ElementsAre("4"));

    row.Initialize({{"", 5}});
    EXPECT_EQ(log.TakeErrors("PriceElement with incorrect item: "), 1);
    log.TakeErrors("without libraryItem");
    // An item that is not found must clear the icon, or the coin from the call before would stay
    // beside the wrong price.
    EXPECT_EQ(picture(), nullptr);
    // Only the amount differs from the call before, and the error is still reported again.
    row.Initialize({{"", 6}});
    EXPECT_EQ(log.TakeErrors("PriceElement with incorrect item: "), 1);
    log.TakeErrors("without libraryItem");
}

TEST_F(WidgetsTest, ABadgeShowsOnlyACountAndABarSurvivesZeroOverZero) {
    auto& badge = Show(CountBadge()).Get<Badge>();
    // A zero hides the badge, while a mark that is no number, such as the exclamation mark, still
    // shows.
    for (const auto& [value, shown] : {std::pair{"3", true}, {"0", false}, {"!", true}, {"", false}}) {
        badge.SetValue(value);
        Step();
        EXPECT_EQ(badge.node().activeSelf(), shown) << value;
    }
    auto& bar = Show(Progress()).Get<ProgressMeter>();
    // Zero divided by zero gives NaN in floating point, and the bar has to take it as empty.
    bar.SetValue(std::nanf(""));
    EXPECT_EQ(bar.value(), 0.0f);
}

TEST_F(WidgetsTest, ABouncingButtonSquashesItsIconAndStillClicks) {
    int clicks = 0;
    const Element button =
        Show(IconButton(skin::kPlus, "More", Tone::Primary, [&] { ++clicks; })).With<ButtonBouncer>();
    engine::Node& icon = *button.node().Find("Icon");
    // Taken before the press, as the icon shrinks while the button is held.
    const Vec2 point = engine::Widget::Of(icon).ScreenRect().center();
    input.PressMouse(point);
    Wait(0.2f);
    EXPECT_LT(icon.localScale().x, 0.9f);
    input.ReleaseMouse(point);
    // The release starts the way back, so the icon gets time to reach its full scale again.
    Wait(1);
    EXPECT_EQ(icon.localScale().x, 1.0f);

    button.Get<ButtonWithText>().SetInteractable(false);
    Tap(point);
    // Still the one click from before: the tap on the disabled button was not counted.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Get<engine::Image>().sprite(), skin::Find(skin::Shape::Button, Tone::Disabled));
}

TEST_F(WidgetsTest, QuickPageTurnsAddUpAndStopAtTheEnd) {
    const Element list =
        Show(Element::Create("List").With<engine::ScrollView>(engine::ScrollDirection::Horizontal))
            .Size(300, 150)
            .With<ScrollRectPageScroller>();
    auto& view = list.Get<engine::ScrollView>();
    // Ten elements of 100 make a content 1000 wide in a view of 300, so the last possible position
    // is 1000 - 300 = 700.
    view.content().Add<CustomLayoutGroup>(Vec2(100, 150), true).SetElementsCount(10);
    auto& pages = list.Get<ScrollRectPageScroller>();
    pages.OnScrollRightClick();
    Step(3);
    // Comes while the first turn is still sliding and has to count from that turn's goal: 300 +
    // 300 = 600.
    pages.OnScrollRightClick();
    Settle();
    EXPECT_EQ(view.position(), 600);
    pages.OnScrollRightClick();
    Settle();
    // A full page would lead to 900, so the turn stops at the end of the content.
    EXPECT_EQ(view.position(), 700);
}

TEST_F(WidgetsTest, TheCanvasAlwaysHoldsTheReferenceSizeAndTheHudKeepsToTheSafeArea) {
    engine::Screen& screen = engine::Screen::Get();
    // On this narrower shape the width keeps the reference size; on the wide one below it is the
    // height.
    screen.Resize(1024, 768);
    EXPECT_FLOAT_EQ(engine::Widget::Of(ui.node()).size().x, skin::kReferenceSize.x);
    screen.Resize(2160, 1080);
    EXPECT_FLOAT_EQ(engine::Widget::Of(ui.node()).size().y, skin::kReferenceSize.y);
    screen.SetSafeInsets({90, 0}, {30, 0});
    const engine::Rect hud = engine::Widget::Of(ui.HudLayer()).ScreenRect();
    EXPECT_NEAR(hud.min.x, 90, 0.1);
    // The right edge is the screen's width less its inset: 2160 - 30 = 2130.
    EXPECT_NEAR(hud.max.x, 2130, 0.1);
}

TEST_F(WidgetsTest, AShopIconShowsItsLatestLoadAndPlacesVehiclesLower) {
    const Element picture = Show(ShopPicture(100, 100));
    auto& icon = picture.Get<ShopAssetIcon>();
    auto& image = picture.Get<engine::Image>();
    icon.Load(Library::instance().getItemById("bakery_l1"));
    // Asked for before the first load has had a frame, so the bakery's picture must not appear
    // over the coin's, whichever arrives last.
    icon.Load(Library::instance().getItemById("item_coin"));
    Settle();
    EXPECT_EQ(image.sprite()->name(), "icons/gold_medium");

    icon.Load("", false);
    EXPECT_EQ(log.TakeErrors("empty url"), 1);
    icon.SetOffset({0, 100});
    // The last argument asks for the lower place used for vehicles: the offset of 100 becomes 70.
    icon.Load(image.sprite(), false, true);
    EXPECT_FLOAT_EQ(image.widget().offset().y, 70);
    // The bare element was made without a picture to load into, and that is reported by throwing.
    EXPECT_THROW(
        Element::Create("Bare").With<ShopAssetIcon>().Get<ShopAssetIcon>().Load(image.sprite(), false, false),
        std::logic_error);
}

TEST_F(WidgetsTest, AQuickPlantItemRelaysItsPressAndDragEvenWhenInvisible) {
    auto& item = Show(Element::Create("Item")).With<ShopMiniItem>().Get<ShopMiniItem>();
    item.Initialize(Library::instance().getItemById("wheat"));
    std::vector<std::string> heard;
    item.OnObjectSelectedHandler = [&] { heard.push_back("press"); };
    item.OnBeginDragExternalHandler = [&] { heard.push_back("drag"); };
    item.OnEndDragExternalHandler = [&] { heard.push_back("drop"); };
    // Made invisible before the press, so the item must go on taking input without being seen.
    item.SetVisible(false);
    input.PressMouse({640, 360});
    // Press, move and release get a frame each, so they arrive as separate steps in this order.
    Step();
    input.MoveMouse({640, 500});
    Step();
    input.ReleaseMouse({640, 500});
    Step();
    EXPECT_THAT(heard, ElementsAre("press", "drag", "drop"));
    // Holds the point of the press, not the one where the drag ended.
    EXPECT_EQ(item.TouchPosition, Vec2(640, 360));
}

TEST_F(WidgetsTest, ATabReportsClicksAndSwitchesItsPane) {
    engine::Node& pane = Show(Column()).With<WindowTabPane>().node();
    auto& tab = Show(Tab("", "Tab", &pane)).Get<WindowTab>();
    // The tab reports the click and the listener selects it; being selected is what brings out the
    // pane and swaps the two looks.
    tab.Click.Add([](WindowTab& clicked) { clicked.SetSelected(true); });
    EXPECT_FALSE(pane.activeSelf());
    Tap(tab.node());
    EXPECT_TRUE(pane.activeSelf() && tab.node().Find("Selected")->activeSelf());
    EXPECT_FALSE(tab.node().Find("Normal")->activeSelf());
}

} // namespace
} // namespace brumvale
