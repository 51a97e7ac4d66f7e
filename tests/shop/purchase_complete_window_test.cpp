/*
 * Checks that the window shown after a confirmed payment credits the amount and the extras once,
 * as it closes and not before, whichever way it is closed. Confirm plays the payment flow,
 * HeldOfBundle reads the holdings before and after, and Plus works out what they should be. The
 * older window, opened without a product, credits nothing.
 */
#include "content/records/value_records.h"
#include "shop/purchase_complete/purchase_complete_window.h"
#include "shop/purchase_complete/purchase_complete_window2.h"
#include "support/game_store.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using testing::IsSupersetOf;

// Plus repeats these amounts by hand, so a change here must be made there as well.
const PriceList kBundleExtras{
    {"item_bulb_fertilizer", 10}, {"item_boost_guests_x2", 1}, {"item_boost_reputation_x2", 1}};

class PurchaseCompleteWindowTest : public WithWindows<GameTest> {
protected:
    PurchaseCompleteWindowTest() : WithWindows("en") {
        windows.CloseAllWindows();
        Settle();
    }

    // The base value stays at 20 while the tests confirm other totals, which shows that the
    // payment's total is what gets credited. Without an argument the bundle carries the standard
    // extras.
    static TestBillingProduct Bundle(std::optional<PriceList> extras = kBundleExtras) {
        return TestBillingProduct({.BundleId = "money_20_bundle",
                                   .ResourceId = "item_money",
                                   .BaseValue = 20,
                                   .AdditionalItems = std::move(extras)},
                                  0.99f);
    }

    /// What the payment flow does once the server has confirmed a purchase of `total` premium currency.
    void Confirm(const IBillingProduct& product, std::uint32_t total) {
        // Closing comes first, and closing an earlier purchase window credits it. The test of the
        // next purchase relies on this.
        windows.CloseAllWindows();
        VantrelGUI::instance().openPurchaseCompleteWindow(
            product, PaymentVO{.itemId = "item_money", .based = 20, .total = total});
        Settle();
    }

    /// The amounts held of the bundle's items.
    static std::vector<int> HeldOfBundle() {
        // The order of the entries is fixed: Plus addresses them by index.
        return {Held("item_money"), Held("item_bulb_fertilizer"), Held("item_boost_guests_x2"),
                Held("item_boost_reputation_x2")};
    }

    // The key is held for one frame and let go in the next, so that a later press counts as a new
    // one.
    void PressEscape() {
        input.PressKey(engine::Key::Escape);
        Step();
        input.ReleaseKey(engine::Key::Escape);
        Step();
    }

    // Takes the holdings by value, so the caller's copy stays as the point of comparison. Cash
    // grows by the given amount and the extras by those of one bundle.
    static std::vector<int> Plus(std::vector<int> held, int money) {
        held[0] += money;
        held[1] += 10;
        held[2] += 1;
        held[3] += 1;
        return held;
    }
};

TEST_F(PurchaseCompleteWindowTest, ShowsTheAmountAndTheExtrasAndOkCreditsThemOnce) {
    const TestBillingProduct bundle = Bundle();
    ExpectTidyOnBothScreens("purchase_complete", [&] { Confirm(bundle, 40); });
    // Read only after the layouts were checked, since the windows opened there credit the bundle
    // too as they close.
    const std::vector<int> before = HeldOfBundle();
    Confirm(bundle, 40);
    ASSERT_TRUE(TopWindow<PurchaseCompleteWindow2>());
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"Congratulations!", "Thank you for your purchase!",
                                              "You have received:", "40", "x10", "x1", "OK"}));
    EXPECT_EQ(HeldOfBundle(), before) << "nothing is credited before the player has seen it";

    Tap(Part("OkButton"));
    Settle();
    EXPECT_FALSE(TopWindow<PurchaseCompleteWindow2>());
    EXPECT_EQ(HeldOfBundle(), Plus(before, 40));
    EXPECT_THAT(Sent(), testing::IsEmpty()) << "the server credited it when it confirmed it";
}

TEST_F(PurchaseCompleteWindowTest, EveryOtherWayOutCreditsItAllOnceToo) {
    const TestBillingProduct bundle = Bundle();
    const struct {
        std::string name;
        std::function<void()> close;
    } ways[] = {{"the back key", [&] { PressEscape(); }},
                {"the close button", [&] { Tap(Part("CloseButton")); }},
                {"every window closed", [&] { windows.CloseAllWindows(); }},
                {"the next purchase", [&] { Confirm(bundle, 20); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::vector<int> before = HeldOfBundle();
        Confirm(bundle, 40);
        // The corner lies outside the window and must neither close it nor credit anything.
        Tap({2, 2});
        Settle();
        ASSERT_TRUE(TopWindow<PurchaseCompleteWindow2>()) << "a tap outside leaves it open";
        EXPECT_EQ(HeldOfBundle(), before) << "and credits nothing";
        way.close();
        Settle();
        EXPECT_EQ(HeldOfBundle(), Plus(before, 40));
        // Closes what the way out may have left open. After three of the ways there is nothing
        // more to credit, and after the next purchase this brings the second credit: 40 and then
        // 20 make 60 in cash, and the extras come twice.
        windows.CloseAllWindows();
        Settle();
        if (way.name == "the next purchase") {
            EXPECT_EQ(HeldOfBundle(), Plus(Plus(before, 40), 20)) << "and the next one on its own close";
        }
        windows.CloseAllWindows();
        Settle();
    }
}

TEST_F(PurchaseCompleteWindowTest, ExtrasBeyondThePlaceholdersAreCreditedAllTheSame) {
    PriceList extras = kBundleExtras;
    // The window has places for the three standard extras, so the fourth finds none and one
    // warning is logged. It must still be credited, as the check on the barrels shows.
    extras.emplace_back("item_oil_barrels", 2);
    const int barrels = Held("item_oil_barrels");
    const std::vector<int> before = HeldOfBundle();
    const TestBillingProduct bundle = Bundle(extras);
    Confirm(bundle, 20);
    EXPECT_EQ(log.TakeWarnings("no more placeholders"), 1);
    Tap(Part("OkButton"));
    Settle();
    EXPECT_EQ(HeldOfBundle(), Plus(before, 20));
    EXPECT_EQ(Held("item_oil_barrels"), barrels + 2);
}

TEST_F(PurchaseCompleteWindowTest, AProductWithoutExtrasShowsItsAmountAlone) {
    const int money = Held("item_money");
    // A missing list and an empty one must behave alike, so both are tried.
    for (const std::optional<PriceList>& extras :
         {std::optional<PriceList>(), std::optional<PriceList>(PriceList{})}) {
        const TestBillingProduct bundle = Bundle(extras);
        Confirm(bundle, 35);
        EXPECT_FALSE(Top().FindByName("Extra1", engine::Search::ActiveOnly));
        EXPECT_THAT(TextsOf(Top()), testing::Contains("35"));
        Tap(Part("OkButton"));
        Settle();
    }
    // Two rounds of 35 each.
    EXPECT_EQ(Held("item_money"), money + 70);
}

TEST_F(PurchaseCompleteWindowTest, TheOlderWindowShowsTheAmountAndTheCouponsAndCreditsNothing) {
    const int money = Held("item_money");
    // With no coupons the line for them must be absent, and with three it reads +3.
    for (const std::uint32_t coupons : {0u, 3u}) {
        VantrelGUI::instance().openPurchaseCompleteWindow(
            PaymentVO{.itemId = "item_money", .based = 20, .total = 30, .coupons = coupons});
        Settle();
        ASSERT_TRUE(TopWindow<PurchaseCompleteWindow>());
        EXPECT_THAT(TextsOf(Top()), testing::Contains("30"));
        EXPECT_EQ(Shows("+3"), coupons != 0);
        Tap({2, 2});
        Settle();
        // The newer window ignores the same tap.
        EXPECT_FALSE(windows.IsAnyWindowOpened()) << "a tap outside closes it";
    }
    // Two payments of 30 were shown, yet the cash has not moved.
    EXPECT_EQ(Held("item_money"), money);
}

} // namespace
} // namespace brumvale
