/*
 * Covers the bank from its product table to the finished windows: prices, cards, discounts, panes,
 * the older bank, prices in votes and the layout in each listed language. The fixture makes the
 * store ready, and OpenBank shows the newer bank and lets it settle before a test reads it.
 * Discounts and the first-payment bonus are set before the bank is opened, because the cards take
 * their amounts when they are bound. The billing in votes is tested without the fixture, as it
 * needs no windows.
 */
#include "content/rules/billing_products.h"
#include "foundation/storage/local_storage.h"
#include "gameplay/boosts/discounts.h"
#include "server/social/social_manager.h"
#include "services/settings.h"
#include "services/social/demo_account.h"
#include "shop/bank/bank_window.h"
#include "shop/bank/bank_window2.h"
#include "shop/bank/bank_window2_pane.h"
#include "shop/bank/bank_window_pane.h"
#include "shop/bank/bank_window_product_bundle.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "shop/billing/billing_vk.h"
#include "shop/billing/store_billing.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/facade/user_interface.h"
#include "windows/account/demo_account_panel.h"

#include <set>
#include <utility>
#include <vector>

namespace brumvale {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// The bank on a store that is ready.
class BankTest : public WithWindows<GameTest> {
protected:
    explicit BankTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
        // The receipt key is in place before the billing is initialized.
        services::CurrentSettings().storeReceiptKey = "the store's key";
        BillingProxy::Instance().Initialize();
    }

    static void StartMoneySale(int percent) {
        const int now = static_cast<int>(SocialManager::instance().SocialFixedUnixTime());
        // The sale began a second ago and runs for ten minutes, so it is active at once and still
        // has time to count down.
        game().discounts().addDiscount("m", Discounts::TARGET_MONEY, std::to_string(percent), now - 1,
                                       now + 600, 0);
    }

    BankWindow2& OpenBank(const std::string& resource) {
        ui.ShowBankWindow(resource, {}, false);
        Settle();
        return ui.GetBankWindow2();
    }

    // Looks through the pane's own cards whether or not the pane is showing, so a test can read
    // the hidden one too. It throws for a missing product because a reference cannot be empty.
    static BankWindowProductBundle& Card(const BankWindow2Pane& pane, std::string_view product) {
        for (const auto& card : pane.Bundles()) {
            if (BankWindowProductBundle::ProductID(card->Bundle) == product) {
                return *card;
            }
        }
        throw std::runtime_error("no card of that product");
    }
};

TEST_F(BankTest, EveryProductHasAStorePriceAndEveryCardAProductOfTheTable) {
    ASSERT_TRUE(BillingProxy::Instance().Initialized());
    const BillingConfig config;
    for (const BillingConfig::Entry& row : config.Products) {
        const IBillingProductPtr product = BillingProxy::Instance().GetProduct(row.BundleId);
        ASSERT_TRUE(product) << row.BundleId << " is not sold by the store";
        EXPECT_GT(product->LocalizedPrice(), 0) << row.BundleId;
    }
    // A bundle's title names its rank, and the money and the coins bundles of one rank give the same items.
    std::vector<std::pair<std::string, const BillingConfig::Entry*>> titled;
    std::set<std::string> carded;
    for (const auto bundle : BankWindowProductBundle::AllBundles()) {
        const std::optional<std::string> id = BankWindowProductBundle::ProductID(bundle);
        ASSERT_TRUE(id);
        const BillingConfig::Entry* row = config.Find(*id);
        ASSERT_TRUE(row) << *id << " has a card but no row";
        // insert reports false for an id that is already in the set, which is how a second card
        // for one product is found.
        EXPECT_TRUE(carded.insert(*id).second) << *id << " has two cards";
        const std::string resource = id->starts_with("coins_") ? "item_coin" : "item_money";
        EXPECT_EQ(BankWindowProductBundle::GetResourceID(*id), resource) << *id;
        const std::string title = BankWindowProductBundle::GetBundleTitleString(bundle);
        EXPECT_EQ(title.empty(), !row->AdditionalItems)
            << *id << ": a bundle, and only a bundle, has a title";
        for (const auto& [otherTitle, other] : titled) {
            // Titles must be equal exactly when the items are. A card without a title passes as
            // well: its empty title differs from each stored one, and so does its lack of items.
            EXPECT_EQ(otherTitle == title, other->AdditionalItems == row->AdditionalItems)
                << *id << " and " << other->BundleId << ": one title for each rank of bundles";
        }
        if (!title.empty()) {
            titled.emplace_back(title, row);
        }
    }
    // The loop checks only the cards it is given, so a card that dropped out of the list would
    // show up only here.
    EXPECT_EQ(BankWindowProductBundle::AllBundles().size(), 24u);
}

TEST_F(BankTest, TheCardsShowTheMoneyDiscountAndTheFirstPaymentsDoublingOnBothPanes) {
    player().firstPaymentBonusEnabled = true;
    StartMoneySale(10);
    // This discount on coins is active as well, and larger, to show that it has no effect on the
    // cards.
    game().discounts().addDiscount("c", Discounts::TARGET_COINS, "50", 0, kStartTime * 2, 0);
    BankWindow2& bank = OpenBank("item_coin");
    EXPECT_FALSE(bank.mainPane().node().activeSelf());
    EXPECT_TRUE(bank.extendedPane().node().activeSelf());
    EXPECT_TRUE(Part("Timer").activeSelf()) << "the countdown of the money discount";
    BankWindowProductBundle& card = Card(bank.extendedPane(), "coins_5000");
    // The amount works out as 5500 plus 10 percent, which is 6050, and then doubled. With the 50
    // percent discount on coins it would have been 16500.
    EXPECT_EQ(card.TotalValue(), 12100) << "only the money discount counts, coins cards included";
    EXPECT_THAT(TextsOf(card.node()), Contains("12100"));
    EXPECT_EQ(
        Card(bank.extendedPane(), "money_20_bundle").node().FindByName("Title")->Get<engine::Label>()->text(),
        "First aid pack");
    EXPECT_EQ(Card(bank.mainPane(), "money_20").node().FindByName("Title")->Get<engine::Label>()->text(), "");
    // The doubling's caption stands on two lines, the second under the first.
    const engine::Rect first = engine::Widget::Of(Part("FirstLine")).ScreenRect();
    const engine::Rect second = engine::Widget::Of(Part("SecondLine")).ScreenRect();
    EXPECT_THAT(TextsOf(Part("FirstBuyOffer")), testing::ElementsAre("Twice More", "On First Buy!"));
    // The distance is measured between the centres of the two lines; nine tenths of a line's
    // height leaves room for a slight overlap of their boxes but not for both on one line.
    EXPECT_GE(std::abs(second.center().y - first.center().y), first.height() * 0.9f);

    // The purchase has to store the same discount and multiplier that the card used for its
    // amount.
    card.HandlerBuyClick();
    EXPECT_EQ(LocalStorage::GetString(StoreBilling::KeyProductId), "coins_5000");
    EXPECT_EQ(LocalStorage::GetInt(StoreBilling::KeyDiscount), 10);
    EXPECT_EQ(LocalStorage::GetInt(StoreBilling::KeyMultiplier), 2);
}

TEST_F(BankTest, WithoutAMoneyDiscountTheBankShowsNoCountdownAndPlainAmounts) {
    game().discounts().addDiscount("c", Discounts::TARGET_COINS, "50", 0, kStartTime * 2, 0);
    BankWindow2& bank = OpenBank("item_money");
    EXPECT_TRUE(bank.mainPane().node().activeSelf());
    EXPECT_FALSE(Part("Panes").FindByName("Timer"));
    // Only active nodes are searched, so a countdown that exists but is hidden is no failure.
    EXPECT_FALSE(Top().FindByName("Timer", engine::Search::ActiveOnly));
    EXPECT_FALSE(Top().FindByName("FirstBuyOffer", engine::Search::ActiveOnly));
    EXPECT_EQ(Card(bank.mainPane(), "money_500").TotalValue(), 650);
    // The more-offers button leads to the second pane, and a reopening binds the cards afresh.
    bank.OnSwitchPanesClick();
    Settle();
    EXPECT_TRUE(bank.extendedPane().node().activeSelf());
    EXPECT_FALSE(bank.mainPane().node().activeSelf());
    windows.CloseAllWindows();
    Settle();
    StartMoneySale(20);
    OpenBank("item_money");
    // The window is reused, so the reference from before the close still holds. The 650 seen
    // earlier plus 20 percent gives 780; an unchanged 650 would mean the card was not bound again.
    EXPECT_EQ(Card(bank.mainPane(), "money_500").TotalValue(), 780);
}

TEST_F(BankTest, TheOlderBankOpensOnCoinsForAnythingButMoneyAndShowsOneBadgeARow) {
    BankWindow& bank = ui.GetBankWindow();
    for (const auto& [resource, tab] : {std::pair{"item_money", BankWindowTab::TabEnum::Money},
                                        std::pair{"item_coin", BankWindowTab::TabEnum::Coins},
                                        std::pair{"item_oil", BankWindowTab::TabEnum::Coins}}) {
        bank.Initialize(resource, {});
        EXPECT_EQ(bank.Tab(), tab) << resource;
        EXPECT_TRUE(bank.GetPane(tab)->node().activeSelf());
    }
    // The loop ended on coins, so the bank has to be put back on money before its rows are read.
    bank.Initialize("item_money", {});
    const auto& rows = bank.GetPane(BankWindowTab::TabEnum::Money)->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->Product()->Id(), "first_buy_bundle")
        << "reversed without the first-payment bonus";
    for (const auto& row : rows) {
        const std::string id = row->Product()->Id();
        // Each row must show a constant discount except money_1000_bundle, which must show none.
        EXPECT_EQ(row->ShownConstantDiscount().has_value(), id != "money_1000_bundle") << id;
    }
}

TEST(BillingVKTest, PricesEveryRowInVotes) {
    BillingVK billing;
    billing.Initialize();
    ASSERT_TRUE(billing.Initialized());
    EXPECT_FALSE(billing.HasErrors());
    EXPECT_EQ(billing.Products().size(), 32u);
    // In these rows the votes are the number in the id divided by five, without the remainder: 35
    // gives 7, 20 gives 4, and 1 gives 0. The Russian noun changes with the number, so 4 takes
    // another ending than 7, 0 or 10000.
    const std::pair<const char*, const char*> cases[] = {{"offer_35", "7 голосов"},
                                                         {"money_20", "4 голоса"},
                                                         {"safe_1", "0 голосов"},
                                                         {"coins_50000", "10000 голосов"},
                                                         {"money_1000_bundle", "200 голосов"},
                                                         {"offer_2300", "460 голосов"}};
    for (const auto& [product, label] : cases) {
        EXPECT_EQ(billing.GetProduct(product)->UserFriendlyText(), label);
    }
    // One flag serves both events, since neither a success nor a failure may be raised.
    bool raised = false;
    billing.Success.Add({[&raised](const BillingPurchase&) { raised = true; }});
    billing.Fail.Add({[&raised](const BillingPurchase&) { raised = true; }});
    billing.InitiatePurchase("money_20", 0, 1);
    EXPECT_FALSE(raised) << "a purchase goes no further than being made";
}

/// Every language, on both screens.
class BankLookTest : public BankTest, public testing::WithParamInterface<const char*> {
protected:
    // The language goes to the base constructor, so it is known before any window is opened.
    BankLookTest() : BankTest(GetParam()) {}
};

TEST_P(BankLookTest, TheBanksAndTheStoresConfirmationAreTidy) {
    player().firstPaymentBonusEnabled = true;
    StartMoneySale(15);
    const std::string language = GetParam();
    // The language is part of the name, which keeps the results of the seven runs apart.
    ExpectTidyOnBothScreens("bank_main_" + language, [this] { OpenBank("item_money"); });
    ExpectTidyOnBothScreens("bank_extended_" + language, [this] { OpenBank("item_coin"); });
    // ShowBankWindow leads to the newer bank, so the older one is initialized and opened directly.
    ExpectTidyOnBothScreens("bank_older_" + language, [this] {
        ui.GetBankWindow().Initialize("item_coin", {});
        windows.OpenMain(ui.GetBankWindow());
    });
    // The confirmation is a separate panel in the top-level layer and appears only after a click
    // on a card, so it gets its own loop over the two sizes.
    for (const auto& [width, height] : {std::pair(800, 500), std::pair(1920, 1080)}) {
        engine::Screen::Get().Resize(width, height);
        OpenBank("item_money");
        Card(ui.GetBankWindow2().mainPane(), "money_20").HandlerBuyClick();
        Settle();
        engine::Node& panel = *ui.TopLevelWindowsLayer().FindByName("DemoAccountPanel");
        // A text with "TXT_" or "item_" in it is a key that was shown instead of its translation.
        EXPECT_THAT(TextsOf(panel), Not(Contains(testing::ContainsRegex("TXT_|item_"))));
        ExpectTidy(panel, fmt::format("store_confirmation_{}_{}", language, width));
        engine::Node* cancel = panel.FindByName("CancelButton");
        // Cancelling answers the open confirmation, so the next size starts with a new purchase.
        cancel->Get<engine::Button>()->Clicked.Emit();
        windows.CloseAllWindows();
        Settle();
    }
}

// The last argument names each run after its language. GoogleTest requires such names to be unique
// and made of letters, digits or underscores, which a code with a hyphen would break.
INSTANTIATE_TEST_SUITE_P(Languages, BankLookTest, testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
