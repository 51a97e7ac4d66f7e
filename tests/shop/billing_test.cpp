/*
 * Runs shop purchases from the tap to the credit between two test-controlled ends: a local HTTP
 * server that answers payment packets with a chosen result, and a store dialog whose questions the
 * test answers. An accepted purchase goes to the server with its receipt, discount and multiplier,
 * and the server's result decides whether it is credited. The fixture sets up both ends; a test
 * then initializes a billing object, calls ReadyToProcessPayments, and uses Answer and Exchange to
 * decide when each end replies. Some tests go through the shared BillingProxy and its windows,
 * others drive their own StoreBilling and read the packets.
 */
#include "content/rules/billing_products.h"
#include "engine/http/http.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "server/protocol/vantrel_network.h"
#include "services/analytics/analytics_service.h"
#include "services/settings.h"
#include "services/social/demo_account.h"
#include "services/store/local_store_service.h"
#include "services/store/store_receipt.h"
#include "shop/bank/bank_window2.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "shop/billing/store_billing.h"
#include "shop/purchase_complete/purchase_complete_window2.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/http_server.h"
#include "support/ui_test.h"
#include "ui/facade/user_interface.h"
#include "windows/wait/wait_timer.h"

namespace brumvale {
namespace {

using services::DemoAnswer;

TEST(BillingConfigTest, TheTableHoldsTheProductsInOrderAndTheirCreditsFollowTheRules) {
    const BillingConfig config;
    ASSERT_EQ(config.Products.size(), 32u);
    // Together with the size, the first and last ids pin both ends of the table, so a row added,
    // dropped or moved there shows at once.
    EXPECT_EQ(config.Products.front().BundleId, "money_20");
    EXPECT_EQ(config.Products.back().BundleId, "first_buy_bundle");
    // A safe carries no currency: its base value is 0, and its row in the cases below credits 0.
    const BillingConfig::Entry& safe = *config.Find("safe_1");
    EXPECT_EQ(safe.ResourceId, "{safe}");
    EXPECT_EQ(safe.BaseValue, 0);
    EXPECT_EQ(config.Find("first_buy_bundle")->AdditionalItems,
              (PriceList{{"item_oil_barrels", 25}, {"item_bulb_fertilizer", 8}}));
    EXPECT_EQ(config.Find("money_1000_bundle")->ConstantDiscount, 40);
    EXPECT_EQ(config.Find("coins_50000_bundle")->ConstantDiscount, 80);
    EXPECT_EQ(config.Find("Money_20"), nullptr) << "ids are compared exactly";

    // The discount adds to what the player gets instead of lowering a price: money_20 with 15
    // gives 23, which is 20 and 15 percent more.
    struct Case {
        const char* product;
        int discount;
        int multiplier;
        int credit;
        int shown;
    };
    const Case cases[] = {
        {"money_500", 0, 1, 650, 650},
        {"coins_25000_bundle", 50, 2, 97500, 97500},
        {"money_20", 15, 1, 23, 23},
        {"money_100", 15, 2, 252, 252},
        {"coins_5000", 10, 2, 12100, 12100},
        {"coins_25000", 0, 2, 65000, 65000},
        {"safe_1", 0, 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.product);
        const BillingConfig::Entry& row = *config.Find(test.product);
        EXPECT_EQ(rules::PurchaseCredit(row, test.discount, test.multiplier), test.credit);
        // PurchaseCredit takes the multiplier as a number and ShownPurchaseAmount as a flag, so 2
        // becomes true and 1 false. The two amounts agree in these rows.
        EXPECT_EQ(rules::ShownPurchaseAmount(row, test.discount, test.multiplier == 2), test.shown);
    }
}

/// A price label reads the device's language, which belongs to the engine.
class BillingProductTest : public EngineTest {};

TEST_F(BillingProductTest, ThePriceLabelPutsTheCurrencyCodeFirstAndWritesTheNumberInThePlayersLanguage) {
    BillingProduct product;
    product.SetLocalizedPrice(0.99f);
    // Without a currency code the label is the number alone, with no space before it. This is read
    // in the language the device starts with, so that language must write a point.
    EXPECT_EQ(product.UserFriendlyText(), "0.99");
    product.SetIsoCurrencyCode("USD");
    engine::Device& device = engine::Scene::Get<engine::Device>();
    // The loop changes the engine's own device, so its language is kept here and put back after
    // the last case.
    const std::string language = device.language();
    // Italian has no texts of its own in the game, and its prices still take the comma.
    for (const auto& [code, label] : {std::pair{"en", "USD 0.99"},
                                      {"de", "USD 0,99"},
                                      {"fr", "USD 0,99"},
                                      {"ru", "USD 0,99"},
                                      {"it", "USD 0,99"},
                                      {"ja", "USD 0.99"}}) {
        device.SetLanguage(code);
        EXPECT_EQ(product.UserFriendlyText(), label) << code;
    }
    device.SetLanguage(language);
}

/// A game whose store stand-in is answered by the test in place of the player, and whose server answers each
/// "mobile_payment_new" with the result that the test sets.
class BillingTest : public WithWindows<GameTest> {
protected:
    BillingTest() : WithWindows("en") {
        windows.CloseAllWindows();
        services::CurrentSettings().storeReceiptKey = "the store's key";
        // Keeps the reply function instead of calling it, so a purchase stays under way until the
        // test calls Answer. This lets a test tap another pack or deliver another product in
        // between.
        engine::Scene::Get<services::DemoDialog>().presenter = {
            [this](const services::DemoQuestion& question, services::DemoDialog::Reply reply) {
                EXPECT_TRUE(question.purchase);
                _asked.push_back(question.message);
                _replies.push_back(std::move(reply));
            }};
        server.Handle("/vt/apifb/api.php", [this](const TestHttpServer::Request& request) {
            // The response holds one element for each packet, in the packets' order. A packet of
            // another method gets an empty object to keep its place; without it, the result of a
            // payment behind it would move one place forward.
            Json elements = Json::array();
            for (const Json& packet : Json::parse(request.fields.at("data"))) {
                if (packet.at("method") != Packet::METHOD_MOBILE_PAYMENT_NEW) {
                    elements.push_back(Json::object());
                    continue;
                }
                // A receipt listed in resultFor gets its own result and the rest get the shared
                // one. Both are read when the request arrives, so a test may change them until it
                // lets the payment go.
                const auto own = resultFor.find(packet.at("receipt").get<std::string>());
                elements.push_back(Json{{"result", own == resultFor.end() ? result : own->second}});
            }
            return TestHttpServer::Reply{.body = Json{{"response", elements}}.dump()};
        });
        // The handler is registered before the network learns the address, so even the first
        // request finds it. Both host entries point at the same server.
        VantrelNetwork::instance().SetHosts({server.Url(), server.Url()});
        VantrelNetwork::instance().Initialize("fb");
    }

    /// Answers the oldest question of the store.
    void Answer(DemoAnswer answer) {
        ASSERT_FALSE(_replies.empty()) << "the store asked nothing";
        // The reply is moved out and its entry erased before the call, because the call may make
        // the store ask again, which appends to this same list.
        services::DemoDialog::Reply reply = std::move(_replies.front());
        _replies.erase(_replies.begin());
        reply(answer);
    }

    /// Lets the requests go and their answers come.
    void Exchange() {
        // One answer can set off the next request, as when a waiting delivery goes after the
        // purchase before it. Repeated rounds of stepping and waiting let such a chain run to its
        // end, where a single round would stop after the first link.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            engine::Scene::Get<engine::Http>().WaitForReplies(5);
        }
        Settle();
    }

    /// The "mobile_payment_new" packets that the server has had so far.
    std::vector<Json> Payments() const {
        std::vector<Json> payments;
        for (const TestHttpServer::Request& request : server.requests()) {
            // One request can carry several packets, so each is searched, and the payments come
            // out in the order in which the server got them.
            for (const Json& packet : Json::parse(request.fields.at("data"))) {
                if (packet.at("method") == Packet::METHOD_MOBILE_PAYMENT_NEW) {
                    payments.push_back(packet);
                }
            }
        }
        return payments;
    }

    static bool Waiting() {
        // Looks through the whole stack, so an indicator hidden under another window still counts
        // as waiting.
        return WindowsManager::Instance().IsWindowInStack(
            UserInterface::Instance().SingleWindow<WaitTimer>());
    }

    static services::StorePurchaseRecordPtr Delivered(const std::string& product,
                                                      const std::string& receipt) {
        // The receipt doubles as the transaction id, so deliveries with different receipts are
        // different transactions. It is plain text without a signature, which the test server
        // accepts because it only compares receipts as strings.
        return std::make_shared<services::StorePurchaseRecord>(
            services::StorePurchaseRecord{.id = product, .receipt = receipt, .transactionId = receipt});
    }

    TestHttpServer server;
    std::string result = "ok";
    /// Answers of their own for some receipts.
    std::map<std::string, std::string> resultFor;
    // Questions still unanswered, oldest first. Answer takes entries out of here, while _asked
    // keeps each message for good.
    std::vector<services::DemoDialog::Reply> _replies;
    /// The price in each question of the store.
    std::vector<std::string> _asked;
};

/// The device's language, and the price of the first pack asked about as the store writes it then.
class BillingPriceTest : public BillingTest,
                         public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BillingPriceTest, TheStoreAsksForThePriceThatTheBuyButtonShows) {
    const auto [language, firstPrice] = GetParam();
    // Set before the billing starts, so that the store's question and the product's label are both
    // written in the language under test.
    engine::Scene::Get<engine::Device>().SetLanguage(language);
    BillingProxy& billing = BillingProxy::Instance();
    billing.Initialize();
    ASSERT_TRUE(billing.Initialized());
    billing.ReadyToProcessPayments();
    for (const char* id : {"money_20", "coins_50000_bundle", "safe_1"}) {
        SCOPED_TRACE(id);
        const auto product = billing.GetProduct(id);
        ASSERT_TRUE(product);
        billing.InitiatePurchase(id, 0, 1);
        Settle();
        ASSERT_FALSE(_asked.empty());
        EXPECT_EQ(_asked.back(), product->UserFriendlyText());
        // Cancelling ends this purchase. Left open, it would block the next id in the loop, since
        // one purchase runs at a time.
        Answer(DemoAnswer::Cancel);
        Settle();
    }
    EXPECT_EQ(_asked.front(), firstPrice);
}

// Italian has no texts of its own in the game, whose words are then English; its prices keep the comma.
INSTANTIATE_TEST_SUITE_P(Languages, BillingPriceTest,
                         testing::Values(std::pair{"en", "USD 0.99"}, std::pair{"it", "USD 0,99"}));

TEST_F(BillingTest, AReceiptTheServerHadAlreadyTakenClosesTheWaitIndicatorAndCreditsNothing) {
    BillingProxy& billing = BillingProxy::Instance();
    billing.Initialize();
    ASSERT_TRUE(billing.Initialized());
    billing.ReadyToProcessPayments();
    UserInterface::Instance().ShowBankWindow("item_money", {}, false);
    Settle();
    billing.InitiatePurchase("money_20", 0, 1);
    Settle();
    EXPECT_TRUE(Waiting());
    result = "already_processed";
    // Read before the store is answered, because accepting is what sends the payment.
    const int money = Held("item_money");
    Answer(DemoAnswer::Accept);
    Exchange();
    EXPECT_EQ(Payments().size(), 1u);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(TopWindow<BankWindow2>()) << "the bank stays open";
    EXPECT_EQ(Held("item_money"), money);
    // No product keeps its receipt, so the store regards the purchase as finished and will not
    // offer it again. A plain refusal differs: there the receipt stays.
    EXPECT_TRUE(std::ranges::none_of(services::StoreService::Get().Products(),
                                     [](const auto& product) { return product->hasReceipt(); }));
}

TEST_F(BillingTest, APackTappedWhileAPurchaseRunsIsNotBoughtAndNothingOpensOverItsEnd) {
    BillingProxy& billing = BillingProxy::Instance();
    billing.Initialize();
    billing.ReadyToProcessPayments();
    billing.InitiatePurchase("money_20", 0, 1);
    // Tapped before the first question has an answer. The tap is dropped, not queued, which the
    // empty reply list after the cancel confirms.
    billing.InitiatePurchase("coins_1000", 0, 1);
    Settle();
    ASSERT_EQ(_replies.size(), 1u) << "one purchase at a time";
    Answer(DemoAnswer::Cancel);
    Settle();
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(_replies.empty()) << "the second tap is not asked about later";

    // Tapped with the first payment's bonus of that moment, which the purchase under way uses up.
    billing.InitiatePurchase("money_20", 0, 2);
    billing.InitiatePurchase("coins_1000", 0, 2);
    Settle();
    Answer(DemoAnswer::Accept);
    Exchange();
    ASSERT_EQ(Payments().size(), 1u);
    // The receipt's text contains the product id, which shows that the single payment is for the
    // first pack and not for the one tapped during it.
    EXPECT_NE(Payments()[0].at("receipt").get<std::string>().find("money_20"), std::string::npos);
    EXPECT_TRUE(_replies.empty()) << "no store question opens by itself";
    EXPECT_TRUE(TopWindow<PurchaseCompleteWindow2>());

    // Tapped again, the pack is bought as the bank offers it now.
    billing.InitiatePurchase("coins_1000", 0, 1);
    Settle();
    EXPECT_EQ(_replies.size(), 1u);
}

TEST_F(BillingTest, ADeliveryOfAnotherProductDuringAPurchaseIsCreditedAsItselfAfterIt) {
    StoreBilling billing;
    billing.Initialize();
    billing.ReadyToProcessPayments();
    // Clears the remembered product of an earlier purchase, so that the discount and multiplier
    // sent below can come only from the purchase started here.
    LocalStorage::DeleteKey(StoreBilling::KeyProductId);
    billing.InitiatePurchase("money_100", 15, 2);
    // Arrives first but is sent second: the player's purchase is still waiting for the store's
    // answer, and the delivery must not take over its 15 and 2. It goes out with 0 and 1, the
    // values for a product the player did not start.
    billing.ProcessPurchase(Delivered("coins_5000", "receipt-B"));
    Exchange();
    EXPECT_TRUE(Payments().empty()) << "the delivery waits while the player's purchase runs";
    Answer(DemoAnswer::Accept);
    Exchange();
    const std::vector<Json> payments = Payments();
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_NE(payments[0].at("receipt").get<std::string>().find("money_100"), std::string::npos);
    // The packet carries discount and multiplier as text, so they are compared with strings; a
    // number would not match.
    EXPECT_EQ(payments[0].at("discount"), "15");
    EXPECT_EQ(payments[0].at("multiplier"), "2");
    EXPECT_EQ(payments[1].at("receipt"), "receipt-B");
    EXPECT_EQ(payments[1].at("discount"), "0");
    EXPECT_EQ(payments[1].at("multiplier"), "1");

    // Each credited purchase is reported as a transaction and as revenue.
    const auto& events =
        static_cast<services::LocalAnalytics&>(*engine::Scene::Get<services::AnalyticsServices>().primary)
            .events;
    EXPECT_EQ(std::ranges::count(events, std::string("TRANSACTION"), &services::AnalyticsEvent::name), 2);
    EXPECT_EQ(std::ranges::count(events, std::string("REVENUE"), &services::AnalyticsEvent::name), 2);
}

TEST_F(BillingTest, AnAnswerToACopySentAgainAfterAReloadIsNotTakenForTheNextPurchase) {
    StoreBilling billing;
    std::vector<std::string> credited;
    // Records the id of each credited purchase, which the packets cannot tell, as they show only
    // what was sent.
    billing.Success.Add({[&credited](const BillingPurchase& purchase) { credited.push_back(purchase.Id); }});
    billing.Initialize();
    billing.ReadyToProcessPayments();
    billing.InitiatePurchase("money_50", 0, 1);
    billing.ProcessPurchase(Delivered("coins_5000", "receipt-B"));
    // The two results must differ for the mix-up to show. If the copy's "ok" were taken for this
    // delivery, coins_5000 would appear among the credited ids.
    resultFor["receipt-B"] = "refused";
    Answer(DemoAnswer::Accept);
    // The farm loads again before the answer has come, and the purchase goes once more. The first answer lets
    // the waiting delivery go next, and the copy's answer comes before that delivery's own.
    billing.ReadyToProcessPayments();
    Exchange();
    const std::vector<Json> payments = Payments();
    ASSERT_EQ(payments.size(), 3u);
    // The purchase and its copy carry the same receipt, yet two "ok" answers lead to one credit.
    EXPECT_EQ(payments[0].at("receipt"), payments[1].at("receipt"));
    EXPECT_EQ(payments[2].at("receipt"), "receipt-B");
    EXPECT_EQ(credited, std::vector<std::string>{"money_50"}) << "the refused delivery is not credited";

    billing.InitiatePurchase("coins_1000", 0, 1);
    // Answer emptied the list, so this one question is new: neither the refusal nor the extra
    // answer leaves the billing busy.
    EXPECT_EQ(_replies.size(), 1u) << "the next purchase starts";
}

TEST_F(BillingTest, AnUnconfirmedPurchaseIsSentAgainWithItsOwnDiscountAndOthersWithNone) {
    // The last session was killed with two purchases unconfirmed; the player had started the second.
    const std::string key = "the store's key";
    // Signed with the key that the fixture puts in the settings, so that the store reads these
    // entries as receipts of its own.
    const std::string money = services::SignReceipt({"money_50", "a", "0"}, key);
    const std::string coins = services::SignReceipt({"coins_5000", "b", "10"}, key);
    ASSERT_TRUE(engine::WritePrivateFile(
        engine::Scene::Get<engine::Device>().folders().data / "store/pending.json",
        Json::array({{{"product", "money_50"}, {"transaction", "a"}, {"receipt", money}},
                     {{"product", "coins_5000"}, {"transaction", "b"}, {"receipt", coins}}})
            .dump()));
    // The saved product id ties the saved discount and multiplier to one product. Of the two
    // pending purchases only coins_5000 matches, so it is sent with 10 and 2 while money_50 goes
    // with 0 and 1.
    LocalStorage::SetString(StoreBilling::KeyProductId, "coins_5000");
    LocalStorage::SetInt(StoreBilling::KeyDiscount, 10);
    LocalStorage::SetInt(StoreBilling::KeyMultiplier, 2);
    StoreBilling billing;
    billing.Initialize();
    billing.ReadyToProcessPayments();
    Exchange();
    const std::vector<Json> payments = Payments();
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0].at("receipt"), money);
    EXPECT_EQ(payments[0].at("discount"), "0");
    EXPECT_EQ(payments[0].at("multiplier"), "1");
    EXPECT_EQ(payments[1].at("receipt"), coins);
    EXPECT_EQ(payments[1].at("discount"), "10");
    EXPECT_EQ(payments[1].at("multiplier"), "2");
    EXPECT_FALSE(LocalStorage::HasKey(StoreBilling::KeyProductId)) << "the player's purchase has finished";
}

TEST_F(BillingTest, AQueuedPurchaseThatFailsLeavesTheWindowOnTopOpen) {
    UserInterface::Instance().ShowBankWindow("item_coin", {}, false);
    Settle();
    // A purchase of the last session that the server never confirmed.
    const std::string receipt = services::SignReceipt({"coins_5000", "earlier", "0"}, "the store's key");
    // Written before Initialize, so that the store finds the purchase pending when it starts.
    ASSERT_TRUE(engine::WritePrivateFile(
        engine::Scene::Get<engine::Device>().folders().data / "store/pending.json",
        Json::array({{{"product", "coins_5000"}, {"transaction", "earlier"}, {"receipt", receipt}}}).dump()));
    BillingProxy& billing = BillingProxy::Instance();
    billing.Initialize();
    Settle();
    // Must come before ReadyToProcessPayments, the call that lets the pending purchase go to the
    // server.
    result = "refused";
    billing.ReadyToProcessPayments();
    Exchange();
    ASSERT_EQ(Payments().size(), 1u);
    EXPECT_EQ(Payments()[0].at("receipt"), receipt);
    EXPECT_TRUE(TopWindow<BankWindow2>()) << "only the indicator closes";
    EXPECT_TRUE(std::ranges::any_of(services::StoreService::Get().Products(), [](const auto& product) {
        return product->hasReceipt();
    })) << "it stays open in the store, to be sent again";
}

} // namespace
} // namespace brumvale
