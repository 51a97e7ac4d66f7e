/*
 * Checks the window that trades a mission's currency for catalogue items, and the comic window
 * with a picture, a text and one button. The exchange tests set the stock, press the offer's
 * button and compare texts and holdings; the item's limit and the stock decide whether the button
 * is there and whether it can be pressed. The comic tests cover how the window closes and which
 * picture paths it accepts.
 */
#include "content/catalogue/library.h"
#include "content/icons/asset_icon.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/utils.h"
#include "missions/ui/comix_window.h"
#include "missions/ui/exchange_window.h"
#include "missions/ui/mission_window_fixture.h"
#include "missions/ui/missions_list_window.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::Not;

/// The catalogue's statue may be had once for five gift baskets. The window is filled where it is made, as
/// its countdown closes it once the mission's time is up.
class ExchangeWindowTest : public MissionWindowTest {
protected:
    static constexpr std::string_view kCurrency = "item_gift_basket";

    static MissionPtr Exchange() {
        return Read(R"(<mission id="x1" title="Gift market" mission_type="2" action_object="item_gift_basket"
            timeout="60"><req id="s1" type="plain"/></mission>)");
    }

    ExchangeWindow& window = ui.SingleWindow<ExchangeWindow>();

    engine::Node& Offer() const { return *window.node().FindByName("statue"); }
    // Null means that the button is hidden, as when the limit is reached. A button that is shown
    // but lacks currency comes back with interactable() false, so the two cases can be told apart.
    engine::Button* Button() const {
        engine::Node* button = Offer().FindByName("ExchangeButton");
        return button->activeSelf() ? button->Get<engine::Button>() : nullptr;
    }
};

TEST_F(ExchangeWindowTest, OffersWhatTheCurrencyBuysWithinItsLimits) {
    const LibraryItemPtr statue = Item("statue");
    ASSERT_EQ(statue->exchangeLimit, 1);
    Hold(kCurrency, 5);
    player().warehouse2Capacity = 3;
    window.Initialize(Exchange());
    EXPECT_THAT(TextsOf(window.node()), Contains("Gift market"));
    EXPECT_THAT(TextsOf(Offer()), Contains("0/1"));
    ASSERT_TRUE(Button());
    EXPECT_TRUE(Button()->interactable());

    Button()->Clicked.Emit();
    EXPECT_EQ(Held(kCurrency), 0);
    EXPECT_EQ(Held("statue"), 1);
    EXPECT_THAT(TextsOf(Offer()), Contains("1/1"));
    EXPECT_FALSE(Button()) << "its limit is reached";

    // Zero stands for no limit, so the counter disappears and the button returns although one
    // statue is held.
    statue->exchangeLimit = 0;
    window.Refresh();
    EXPECT_THAT(TextsOf(Offer()), Not(Contains(testing::HasSubstr("/")))) << "without a limit";
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Button()->interactable()) << "no basket is left";
    // Emitting the signal goes round the disabled button, so the exchange itself has to refuse
    // without currency.
    Button()->Clicked.Emit();
    EXPECT_EQ(Held("statue"), 1);
    // The limit belongs to the catalogue's item and not to the window, so it is put back.
    statue->exchangeLimit = 1;
}

TEST_F(ExchangeWindowTest, ClosesItselfWhenTheMissionsTimeIsUp) {
    const MissionPtr mission = Exchange();
    // With a timeout of 60, a start 61 seconds ago is one second over.
    mission->startTime = TimeManager::Instance().UnixTimeRound() - 61;
    ui.OpenExchangeWindow(mission, false);
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

using ComixWindowTest = MissionWindowTest;

TEST_F(ComixWindowTest, OnlyItsButtonClosesItAndItCanLeadBackToTheList) {
    ComixWindow* comic = ui.ShowComixWindow("buildings/bakery_l3.png", "The fair is coming!");
    ASSERT_TRUE(comic);
    comic->fromMissionsList = true;
    Settle();
    EXPECT_TRUE(Shows("The fair is coming!"));
    // A tap away from the button must leave the comic open.
    Tap(engine::Vec2(5, 300));
    Settle();
    EXPECT_TRUE(TopWindow<ComixWindow>());
    Tap(Part("OkButton"));
    Settle();
    EXPECT_TRUE(TopWindow<MissionsListWindow>());
}

TEST_F(ComixWindowTest, APictureThatLeadsOutOfTheContentIsNotAskedFor) {
    ui.ShowComixWindow("../../settings.json", "Look!");
    Settle();
    const AssetIcon& picture = *Part("Picture").Get<AssetIcon>();
    // Passes when there is no image at all as well as when the image has no sprite.
    EXPECT_FALSE(picture.node().GetBelow<engine::Image>() &&
                 picture.node().GetBelow<engine::Image>()->sprite());
}

} // namespace
} // namespace brumvale
