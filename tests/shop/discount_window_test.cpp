/*
 * Checks how discounts are announced, counted down and worded. Most tests start a sale in the game
 * or build a DiscountVO by hand, open the window for it, settle the interface and read the texts
 * or the top window. Personal and common discounts share this path but end differently: the window
 * of a personal one closes, that of a common one stays with its countdown at zero.
 */
#include "content/catalogue/library_item.h"
#include "content/icons/asset_icon.h"
#include "foundation/icons/sprites_list.h"
#include "gameplay/boosts/discounts.h"
#include "server/social/social_manager.h"
#include "shop/discount/discount_window.h"
#include "shop/window/shop_window.h"
#include "support/game_test.h"
#include "support/ui_test.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class DiscountWindowTest : public WithWindows<GameTest> {
protected:
    DiscountWindowTest() : WithWindows("en") { windows.CloseAllWindows(); }

    /// A personal discount lasts `seconds` from now.
    static void StartSale(const std::string& target, const std::string& data, int seconds, bool personal) {
        // The start lies one second in the past, so the sale is already running when it is added.
        // A duration of 0 is what marks a discount as common.
        const int now = static_cast<int>(SocialManager::instance().SocialFixedUnixTime());
        game().discounts().addDiscount(target, target, data, now - 1, now + seconds, personal ? seconds : 0);
    }

    // Gives null when no discount is left that has not been shown.
    static IDiscountWindow* ShowNews() { return game().discounts().showNextDiscountWindow(true); }
};

TEST_F(DiscountWindowTest, TheNewsShowsEachDiscountOnceAndLeadsToTheShop) {
    StartSale("items", "wheat,1", 600, true);
    ASSERT_TRUE(ShowNews());
    Settle();
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"Special offer", "Offer ends in", "00:10:00", "Sale\n50%"}));
    EXPECT_FALSE(ShowNews()) << "a discount once shown is no news";
    windows.CloseAllWindows();
    StartSale("coins", "20", 600, false);
    // Nothing settles between this call and the close, so the window never appears. The discount
    // still counts as shown, which means it is marked when its window is requested.
    ASSERT_TRUE(ShowNews());
    windows.CloseAllWindows();
    EXPECT_FALSE(ShowNews()) << "nor one that was closed before it had appeared";

    // Asking for a window by its discount skips the once-only rule of the news, so the wheat sale
    // can be shown again.
    auto* window =
        dynamic_cast<DiscountWindow*>(ui.ShowDiscountWindow(*game().discounts().getDiscount("wheat", false)));
    ASSERT_TRUE(window);
    std::vector<std::string> opened;
    window->OpenClick.Add([&](const DiscountVO& discount) { opened.push_back(discount.item); });
    Settle();
    Tap({2, 2});
    Settle();
    ASSERT_EQ(TopWindow<DiscountWindow>(), window) << "a tap outside the window leaves it open";
    Tap(Part("OpenButton"));
    // Checked before the interface settles: the listener hears of the tap at once, while the shop
    // takes the window's place afterwards.
    EXPECT_EQ(opened, std::vector<std::string>{"wheat"});
    Settle();
    ASSERT_TRUE(TopWindow<ShopWindow>());
    EXPECT_FALSE(TopWindow<DiscountWindow>());
}

TEST_F(DiscountWindowTest, APersonalDiscountClosesItsWindowWhenItEndsAndACommonOneShowsZero) {
    for (const bool personal : {true, false}) {
        SCOPED_TRACE(personal ? "personal" : "common");
        // The sale lasts 3 seconds and the loop below runs for 5, so a countdown that went on past
        // its end would no longer read 00:00:00.
        StartSale("coins", "20", 3, personal);
        ui.ShowDiscountWindow(*game().discounts().getDiscount("item_coin", false));
        Settle();
        EXPECT_THAT(TextsOf(Top()), Contains("Sale\n20%"));
        // The countdown steps once a second of game time.
        for (int second = 0; second < 5; ++second) {
            Skip(1);
            Settle();
            Settle();
        }
        EXPECT_EQ(TopWindow<DiscountWindow>() == nullptr, personal);
        if (!personal) {
            EXPECT_THAT(TextsOf(Part("CountDown")), Contains("00:00:00"));
        }
        windows.CloseAllWindows();
        Settle();
    }
}

TEST_F(DiscountWindowTest, ADiscountOverBeforeItsWindowAppearsClosesItAtOnceIfPersonalElseShowsZero) {
    const int now = static_cast<int>(SocialManager::instance().SocialFixedUnixTime());
    for (const bool personal : {true, false}) {
        SCOPED_TRACE(personal ? "personal" : "common");
        // Built by hand with an end 5 seconds ago, so the window meets a finished discount on its
        // first appearance and no countdown step leads up to it.
        ui.ShowDiscountWindow(DiscountVO{.item = "item_coin",
                                         .value = 20,
                                         .start = now - 600,
                                         .finish = now - 5,
                                         .personalDuration = personal ? 600 : 0});
        Settle();
        EXPECT_EQ(TopWindow<DiscountWindow>() == nullptr, personal);
        if (!personal) {
            EXPECT_THAT(TextsOf(Part("CountDown")), Contains("00:00:00"));
        }
        windows.CloseAllWindows();
        Settle();
    }
}

TEST_F(DiscountWindowTest, OnlyWhatIsForSaleShowsItsPercentAndATwoPartTextNamesIt) {
    // A copy, so that removing the shop data leaves the catalogue's own wheat for sale.
    LibraryItem free = *Item("wheat");
    free.shopData = nullptr;
    LibraryItem priced = *Item("wheat");
    const struct {
        std::string item;
        const LibraryItem* libraryItem;
        int percent;
    } cases[] = {{"wheat", &priced, 30},
                 {"wheat", &free, 0},
                 {"item_money", nullptr, 30},
                 {"item_extension", nullptr, 30},
                 {"item_oil", nullptr, 0}};
    for (const auto& each : cases) {
        const DiscountVO discount{.item = each.item, .value = 30};
        EXPECT_EQ(DiscountWindow::ShownPercent(discount, each.libraryItem), each.percent) << each.item;
    }

    const DiscountVO discount{.item = "wheat", .value = 30};
    // The part before the bar becomes the headline, with {1} replaced by the discount's value. A
    // text without a bar gives no headline.
    priced.discountText = "Wheat for {1}% less|in the shop";
    EXPECT_EQ(DiscountWindow::DiscountHeadline(discount, &priced), "Wheat for 30% less");
    priced.discountText = "Wheat is cheaper";
    EXPECT_EQ(DiscountWindow::DiscountHeadline(discount, &priced), std::nullopt);
}

TEST_F(DiscountWindowTest, TheCurrenciesShowTheirBagsAndEverythingElseItsCatalogueIcon) {
    const SpritesList& sprites = SpritesList::Instance();
    // A null sprite marks an item without a bag. The ids item_coins and item_coin differ by one
    // letter, and only the first gets the bag of coins.
    const std::pair<std::string, engine::SpritePtr> cases[] = {
        {"item_coins", sprites.CoinsBag}, {"item_money", sprites.MoneyBag}, {"item_coin", nullptr}};
    for (const auto& [item, bag] : cases) {
        ui.ShowDiscountWindow(DiscountVO{.item = item, .value = 20});
        Settle();
        AssetIcon* icon = Top().GetBelow<AssetIcon>();
        ASSERT_TRUE(icon) << item;
        if (bag) {
            EXPECT_EQ(icon->image().sprite(), bag) << item;
        } else {
            EXPECT_NE(icon->image().sprite(), sprites.CoinsBag) << item;
            // Being different from the bag is not enough, since a missing picture would pass that
            // check too.
            EXPECT_TRUE(icon->image().sprite()) << item;
        }
        windows.CloseAllWindows();
        Settle();
    }
}

} // namespace
} // namespace brumvale
