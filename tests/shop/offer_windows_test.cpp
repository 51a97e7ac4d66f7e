/*
 * Opens the offer windows through the interface facade, reads their texts, presses their buttons
 * and checks what reached the test store, the server and the player's holdings. The fixtures build
 * on one another: the first sells three products and opens windows, the second adds the booster
 * offer, and the third repeats the layouts in seven languages. A stage opened through Open first
 * clears what stood before, so the top window belongs to that stage. Purchases pile up in the
 * store within a test, and Sent hands over the messages since it was last asked.
 */
#include "content/catalogue/shop_data.h"
#include "content/records/value_records.h"
#include "foundation/loading/url.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/boosts/discounts.h"
#include "server/social/social_manager.h"
#include "shop/discount/discount_window.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/offers/booster_offer_window.h"
#include "shop/offers/offer_window.h"
#include "support/game_store.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The three amounts differ, so the labels x3, x2 and x1 each point to one item.
const PriceList kCoinsExtras{
    {"item_oil_barrels", 3}, {"item_boost_profit_x2_30min", 2}, {"item_boost_guests_automatic", 1}};
const PriceList kPromoExtras{{"item_oil_barrels", 25}, {"item_bulb_fertilizer", 8}};

class OfferWindowsTest : public WithWindows<GameTest> {
protected:
    explicit OfferWindowsTest(const std::string& language = "en")
        : WithWindows(language), store(engine::Node::Create("store").Add<TestStore>()) {
        windows.CloseAllWindows();
        Settle();
        // The price of 149 is chosen with the sixty percent discount in mind: 149 / 0.4 is 372.5,
        // and the window writes the old price as 372.
        moneyOffer = store.Sell({.BundleId = "offer_400", .ResourceId = "item_money", .BaseValue = 400}, 149);
        // The discount of 10 would turn 5000 into 5500. The row carries it so that a test can tell
        // which of the two amounts the offer shows.
        coinsOffer = store.Sell({.BundleId = "coins_5000_bundle",
                                 .ResourceId = "item_coin",
                                 .BaseValue = 5000,
                                 .ConstantDiscount = 10,
                                 .AdditionalItems = kCoinsExtras},
                                4.99f);
        promoPack = store.Sell({.BundleId = "first_buy_bundle",
                                .ResourceId = "item_money",
                                .BaseValue = 100,
                                .AdditionalItems = kPromoExtras},
                               1.99f);
    }

    // Clears the screen and lets the closing finish before the opener runs. The second Settle then
    // brings the new window up, so Top() is the one that the opener asked for.
    void Open(const std::function<void()>& opener) {
        windows.CloseAllWindows();
        Settle();
        opener();
        Settle();
    }

    TestStore& store;
    IBillingProductPtr moneyOffer;
    IBillingProductPtr coinsOffer;
    IBillingProductPtr promoPack;
};

TEST_F(OfferWindowsTest, TheProductsIdNamesWhatAnOfferGives) {
    // The resource is read from the id: coins_ gives coins, money_ and offer_ give cash. Other ids
    // give nothing, even first_buy_bundle, whose row in the fixture does name item_money. The
    // products built here have no ResourceId that could help.
    const std::pair<std::string, std::optional<std::string>> cases[] = {{"coins_1000_bundle", "item_coin"},
                                                                        {"money_20", "item_money"},
                                                                        {"offer_35", "item_money"},
                                                                        {"first_buy_bundle", std::nullopt},
                                                                        {"safe_1", std::nullopt}};
    for (const auto& [id, resource] : cases) {
        EXPECT_EQ(OfferWindow::GetResourceID(TestBillingProduct({.BundleId = id}, 1)), resource) << id;
    }
    // The old price is written in whole units, without decimals, even when the new one is 0.99.
    EXPECT_EQ(OfferWindow::OldPrice(TestBillingProduct({.BundleId = "offer_35"}, 0.99f)), "USD 2");
}

TEST_F(OfferWindowsTest, TheNewPriceReadsLikeTheOldOneWhateverTheStoreWritesOnItsButtons) {
    // A store may write its own price label, as the social network does in its votes.
    class LabelledProduct : public TestBillingProduct {
    public:
        using TestBillingProduct::TestBillingProduct;
        // The label differs in form from a currency and an amount, so it would stand out if the
        // window used it for the new price.
        std::string UserFriendlyText() const override { return "149 votes"; }
    };
    // The product is made by hand and not sold, which lets it carry its own label and a currency
    // other than the USD of the other products.
    const auto product = std::make_shared<LabelledProduct>(
        BillingConfig::Entry{.BundleId = "offer_400", .ResourceId = "item_money", .BaseValue = 400}, 149.0f,
        "EUR");
    Open([&] { ui.ShowMoneyOfferWindow(product); });
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"EUR 372", "EUR 149"}));
    EXPECT_THAT(TextsOf(Top()), Not(Contains("149 votes")));
}

TEST_F(OfferWindowsTest, TheMoneyOfferShowsTheOldAndTheNewPriceAndBuysWithoutExtras) {
    Open([&] { ui.ShowMoneyOfferWindow(moneyOffer); });
    ASSERT_TRUE(TopWindow<MoneyOfferWindow>());
    EXPECT_THAT(TextsOf(Top()),
                IsSupersetOf({"Limited Offer!", "400", "-60%", "USD 372", "USD 149", "Buy now"}));
    // A point in the corner of the screen, outside the window's panel.
    Tap({2, 2});
    Settle();
    ASSERT_TRUE(TopWindow<MoneyOfferWindow>()) << "a tap beside it leaves it open";
    Tap(Part("BuyButton"));
    Settle();
    // Comparing the whole list also proves that one press made one purchase and that opening the
    // window made none.
    EXPECT_EQ(store.purchases, std::vector<std::string>{"offer_400 0 1"});
    EXPECT_TRUE(TopWindow<MoneyOfferWindow>()) << "the payment flow closes it once the purchase is confirmed";
}

TEST_F(OfferWindowsTest, TheCoinsOfferShowsTheBaseValueAndTheRowsExtras) {
    Open([&] { ui.ShowCoinsOfferWindow(coinsOffer); });
    ASSERT_TRUE(TopWindow<CoinsOfferWindow>());
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"5000", "x3", "x2", "x1", "USD 4.99"}));
    // Here 5500 is 5000 plus the row's ten percent.
    EXPECT_THAT(TextsOf(Top()), Not(Contains("5500")))
        << "the offer shows the amount before the row's discount";
    Tap({2, 2});
    Settle();
    ASSERT_TRUE(TopWindow<CoinsOfferWindow>());
    Tap(Part("BuyButton"));
    EXPECT_EQ(store.purchases, std::vector<std::string>{"coins_5000_bundle 0 1"});
}

TEST_F(OfferWindowsTest, ThePromoPackShowsOnlyItsExtrasClosesBesideItAndBeforeItsPurchase) {
    Open([&] { ui.ShowPromoPackOfferWindow(promoPack); });
    ASSERT_TRUE(TopWindow<PromoPackOfferWindow>());
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"One-time offer!", "100", "x25", "x8"}));
    // The container may hold cards that are switched off, so the active ones are counted, and
    // there must be exactly two for the two extras. Both count_if and ssize give signed numbers,
    // which compare without a warning.
    const auto& goods = Part("AddGoods").children();
    EXPECT_EQ(std::ranges::count_if(goods, [](const auto& card) { return card->activeSelf(); }),
              std::ssize(kPromoExtras));
    Tap({2, 2});
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "a tap beside it closes it";

    // The tap above closed the window, so it is opened afresh for the purchase.
    Open([&] { ui.ShowPromoPackOfferWindow(promoPack); });
    Tap(Part("BuyButton"));
    Settle();
    // Unlike the money offer, which waits for the confirmation, this window goes as soon as the
    // button is pressed.
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    EXPECT_EQ(store.purchases, std::vector<std::string>{"first_buy_bundle 0 1"});
}

TEST_F(OfferWindowsTest, WithoutTheStoreTheBuyButtonOnlySaysSoInTheLog) {
    Open([&] { ui.ShowMoneyOfferWindow(moneyOffer); });
    // The store drops out after the window has opened, so the button itself has to notice it. The
    // press logs one error, buys nothing and leaves the offer standing.
    store.ready = false;
    Tap(Part("BuyButton"));
    Settle();
    EXPECT_EQ(log.TakeErrors("billing didn't initialized"), 1);
    EXPECT_TRUE(store.purchases.empty());
    EXPECT_TRUE(TopWindow<MoneyOfferWindow>());
}

// ---- the booster offer

class BoosterOfferTest : public OfferWindowsTest {
protected:
    // The base fixture has already sold its products and cleared the screen when the level is set.
    explicit BoosterOfferTest(const std::string& language = "en") : OfferWindowsTest(language) {
        // The level from which boosters are offered.
        player().level = 6;
    }

    static constexpr const char* kBooster = "item_boost_production_x2";

    void Offer() {
        Open([] { UserInterface::Instance().ShowBoosterOfferWindow(Item(kBooster)); });
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so a
        // window that failed to open also shows up in its later checks.
        ASSERT_TRUE(TopWindow<BoosterOfferWindow>());
    }

    /// Which of its three buttons the offer shows.
    std::string Choice() const {
        std::string shown;
        for (const char* name : {"UseButton", "BuyButton", "WatchAdButton"}) {
            // Hidden buttons are passed over and the visible ones joined by spaces. Comparing with
            // a single name therefore also proves that the other two are hidden; two at once would
            // read "UseButton BuyButton".
            if (Top().FindByName(name, engine::Search::ActiveOnly)) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }
};

TEST_F(BoosterOfferTest, EveryBoosterThatMayBeOfferedHasAShopPriceAndAPicture) {
    for (const std::string_view id : MarketingManager::OfferedBoosters) {
        const LibraryItemPtr booster = Item(id);
        // Must be fatal, since the next line reads through the pointer.
        ASSERT_TRUE(booster->shopData) << id;
        EXPECT_FALSE(booster->shopData->price.empty()) << id;
        // Packaged pictures answer to their address without its extension.
        const std::string picture = ContentAddress(BoosterOfferWindow::PictureAddress(id));
        // The lookup goes without the extension, so an address ending in boost_production_x2.jpg
        // is searched for as boost_production_x2.
        EXPECT_TRUE(engine::Sprite::Find(UrlWithoutExtension(picture))) << picture;
    }
}

TEST_F(BoosterOfferTest, OffersToUseOneFromStockElseToBuyOneWhereNoAdCanBeWatched) {
    // The picture's name is the booster's id without its item_ prefix, placed in the comix folder
    // with a .jpg ending.
    EXPECT_EQ(BoosterOfferWindow::PictureAddress(kBooster), "comix/boost_production_x2.jpg");
    const struct {
        int held;
        MarketingManager::CustomerCountryCategory tier;
        std::string choice;
    } cases[] = {{1, MarketingManager::CustomerCountryCategory::Tier1, "UseButton"},
                 {2, MarketingManager::CustomerCountryCategory::Tier3, "UseButton"},
                 {0, MarketingManager::CustomerCountryCategory::Tier1, "BuyButton"},
                 {0, MarketingManager::CustomerCountryCategory::Tier3, "BuyButton"}};
    // Stock decides first: one or more held gives the use button in either tier. With none held,
    // both tiers end at buying, because this test never initialises the ads.
    for (const auto& each : cases) {
        Hold(kBooster, each.held);
        MarketingManager::Instance().PlayerCountryCategory = each.tier;
        Offer();
        EXPECT_EQ(Choice(), each.choice) << each.held << " held in tier " << static_cast<int>(each.tier);
    }
    // The window of the last case, with none held, is still open here, so its price can be read.
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"Fast production", "5"})) << "the shop's price, as it stands";
    Tap({2, 2});
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "a tap beside it closes it";
}

TEST_F(BoosterOfferTest, UsingOrBuyingStartsTheBoosterAndAShortfallOnlyClosesTheOffer) {
    // The one held is used up and a single message goes out. The purchase further down needs two.
    Hold(kBooster, 1);
    Offer();
    Tap(Part("UseButton"));
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    EXPECT_EQ(Held(kBooster), 0);
    EXPECT_GT(game().boostManager().getBoosterTimeLeft(kBooster), 0);
    EXPECT_THAT(Sent(), Contains("use_object otype=item_boost_production_x2 optime"));

    // An end time of zero lies in the past and stops the booster started above, so the next part
    // begins with none running.
    game().boostManager().startBooster(kBooster, 0);
    // Exactly the price, so the purchase must go through with nothing left over.
    Hold("item_money", 5);
    Offer();
    Tap(Part("BuyButton"));
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    EXPECT_EQ(Held("item_money"), 0);
    EXPECT_EQ(Held(kBooster), 0) << "bought and used at once";
    EXPECT_THAT(Sent(), IsSupersetOf({"buy_into_inventory otype=item_boost_production_x2 params=default",
                                      "use_object otype=item_boost_production_x2 optime"}));

    // One short of the price of 5. The window closes as after a purchase, but the cash stays and
    // no message leaves.
    Hold("item_money", 4);
    Offer();
    Tap(Part("BuyButton"));
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "nothing says that the cash is short";
    EXPECT_EQ(Held("item_money"), 4);
    // The earlier messages were taken by the previous Sent, so an empty list speaks for this press
    // alone.
    EXPECT_THAT(Sent(), testing::IsEmpty());
}

// ---- how they look

class OfferWindowsLookTest : public testing::WithParamInterface<const char*>, public BoosterOfferTest {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the language can be handed
    // down to the base already here.
    OfferWindowsLookTest() : BoosterOfferTest(GetParam()) {}
};

TEST_P(OfferWindowsLookTest, EveryOfferAndTheThanksAreTidyOnSmallAndLargeScreens) {
    const std::string language = GetParam();
    // The language is part of each name, which keeps the results of the seven runs apart.
    ExpectTidyOnBothScreens("money_offer_" + language, [&] { ui.ShowMoneyOfferWindow(moneyOffer); });
    ExpectTidyOnBothScreens("coins_offer_" + language, [&] { ui.ShowCoinsOfferWindow(coinsOffer); });
    ExpectTidyOnBothScreens("promo_pack_" + language, [&] { ui.ShowPromoPackOfferWindow(promoPack); });
    // The booster window is checked twice, since the stock decides which button it lays out.
    Hold(kBooster, 0);
    ExpectTidyOnBothScreens("booster_offer_" + language, [&] { ui.ShowBoosterOfferWindow(Item(kBooster)); });
    Hold(kBooster, 1);
    ExpectTidyOnBothScreens("booster_offer_use_" + language,
                            [&] { ui.ShowBoosterOfferWindow(Item(kBooster)); });
    ExpectTidyOnBothScreens("purchase_complete_" + language, [&] {
        // The total of 5500 is the 5000 of the row plus its ten percent, the amount a real
        // confirmation of this product would carry.
        VantrelGUI::instance().openPurchaseCompleteWindow(*coinsOffer,
                                                          PaymentVO{.itemId = "item_coin", .total = 5500});
    });
    ExpectTidyOnBothScreens("purchase_complete_old_" + language, [&] {
        // The overload without a product opens the older window, which also has a line for
        // coupons.
        VantrelGUI::instance().openPurchaseCompleteWindow(
            PaymentVO{.itemId = "item_money", .based = 20, .total = 30, .coupons = 3});
    });
    // The discount began a second ago and has ten minutes to go, so it is running for sure when
    // the window asks for it. It is added for coins as a whole and looked up by the item's id.
    const int now = static_cast<int>(SocialManager::instance().SocialFixedUnixTime());
    game().discounts().addDiscount("coins", "coins", "20", now - 1, now + 600, 600);
    ExpectTidyOnBothScreens("discount_" + language, [&] {
        ui.ShowDiscountWindow(*game().discounts().getDiscount("item_coin", false));
    });
}

// The language also becomes the suffix of the test's name. GoogleTest takes only letters, digits
// and underscores there, which these codes satisfy.
INSTANTIATE_TEST_SUITE_P(Languages, OfferWindowsLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
