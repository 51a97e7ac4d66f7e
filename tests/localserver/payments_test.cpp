/*
 * Checks how the server credits a payment for which a signed receipt is sent. The fixture restarts
 * the server with the key its receipts are signed with, so what Receipt makes and Pay sends passes
 * the signature check unless a test spoils it. The tests compare the farm loaded before a payment
 * with the one loaded after it: a new receipt credits its product, while a repeated or refused one
 * leaves the farm as it was.
 */
#include "localserver/server_test.h"
#include "services/store/store_receipt.h"

namespace brumvale::localserver {
namespace {

constexpr const char* kStoreKey = "the store's key";

/// The server of ServerTest, holding the store's key.
class PaymentsTest : public ServerTest {
protected:
    // ServerTest has already started a server without a key file, so that one is stopped before
    // another is started with the same options plus the key file. The file has to be written
    // before the new process is made.
    PaymentsTest() {
        EXPECT_TRUE(server->Stop());
        EXPECT_TRUE(engine::WritePrivateFile(folder.path() / "store.key", kStoreKey));
        services::LocalServerProcess::Options options = ServerOptions();
        options.arguments.insert(options.arguments.end(),
                                 {"--store-key-file", (folder.path() / "store.key").string()});
        server = std::make_unique<services::LocalServerProcess>(options);
    }

    static std::string Receipt(const std::string& product, const std::string& transaction,
                               const std::string& payload = "0", const std::string& key = kStoreKey) {
        return services::SignReceipt({product, transaction, payload}, key);
    }

    Json Pay(Session& session, const std::string& receipt, int discount = 0, int multiplier = 1) {
        // The price is the same for every product, so differences in the credit come from the
        // receipt, the discount and the multiplier.
        return Send(session, {fmt::format("mobile_payment_new platform=android receipt={} price=0.9900 "
                                          "currency=USD discount={} multiplier={}",
                                          receipt, discount, multiplier)})
            .at(0);
    }
};

TEST_F(PaymentsTest, AReceiptCreditsWhatTheProductTableGivesOnce) {
    struct Case {
        const char* product;
        int discount;
        int multiplier;
        /// What the store was told with the payment.
        const char* payload;
        // Values after the payment, not amounts added: the farm starts with 50 units of cash, so
        // money_20 with a discount of 15 gives 50 + 23 = 73, and with a multiplier of 2 it gives
        // 50 + 40 = 90.
        Changes changes;
    };
    const std::string money = "inventory/item_money";
    const std::string payments = "profile/payments_cnt";
    const Case cases[] = {
        {"money_500", 0, 1, "0", {{money, "700"}, {payments, "1"}}},
        {"money_20", 0, 2, "0", {{money, "90"}, {payments, "1"}}},
        {"money_20", 15, 1, "15", {{money, "73"}, {payments, "1"}}},
        // Never more percent than the store was told of.
        {"money_100", 50, 1, "10", {{money, "171"}, {payments, "1"}}},
        {"coins_25000_bundle",
         0,
         1,
         "0",
         {{"inventory/item_coin", "33500"},
          {"inventory/item_oil_barrels", "12"},
          {"inventory/item_boost_profit_x2", "6"},
          {"inventory/item_boost_vehicles_x2", "7"},
          {payments, "1"}}},
        {"first_buy_bundle",
         0,
         1,
         "0",
         {{money, "150"},
          {"inventory/item_oil_barrels", "25"},
          {"inventory/item_bulb_fertilizer", "10"},
          {payments, "1"}}},
    };
    int device = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.product);
        // Each case needs an account that has not paid yet and a transaction not seen yet, or the
        // multiplier would no longer count and the receipt would be already processed.
        Session session = Guest(fmt::format("device{}", ++device));
        const Json before = Load(session);
        const std::string receipt = Receipt(test.product, fmt::format("t{}", device), test.payload);
        EXPECT_EQ(Pay(session, receipt, test.discount, test.multiplier), Json({{"result", "ok"}}));
        EXPECT_EQ(Difference(before, Load(session)), test.changes);
    }
}

TEST_F(PaymentsTest, TheFirstPaymentsDoublingIsOverOnceTheAccountHasPaid) {
    Session session = Guest();
    EXPECT_EQ(Pay(session, Receipt("money_20", "first"), 0, 2), Json({{"result", "ok"}}));
    const Json before = Load(session);
    // The multiplier of 2 is sent again but adds 20, not 40: 90 + 20 = 110.
    EXPECT_EQ(Pay(session, Receipt("money_20", "second"), 0, 2), Json({{"result", "ok"}}));
    EXPECT_EQ(Difference(before, Load(session)),
              (Changes{{"inventory/item_money", "110"}, {"profile/payments_cnt", "2"}}));
}

TEST_F(PaymentsTest, AReceiptSeenBeforeIsAlreadyProcessedForAnyAccount) {
    Session first = Guest("first");
    Session second = Guest("second");
    const std::string receipt = Receipt("money_50", "once");
    EXPECT_EQ(Pay(first, receipt), Json({{"result", "ok"}}));
    // Both farms are taken after the one good payment, so the comparisons below show that neither
    // repeat changed anything.
    const Json firstFarm = Load(first);
    const Json secondFarm = Load(second);
    EXPECT_EQ(Pay(first, receipt), Json({{"result", "already_processed"}}));
    EXPECT_EQ(Pay(second, receipt), Json({{"result", "already_processed"}}));
    EXPECT_EQ(Load(first), firstFarm);
    EXPECT_EQ(Load(second), secondFarm);
}

TEST_F(PaymentsTest, AForgedReceiptIsRefusedAndCreditsNothing) {
    std::string tampered = Receipt("money_20", "tampered");
    // Changed after signing, so the signature no longer fits. This relies on the product standing
    // in the receipt as plain text: without a match, replace would throw out_of_range.
    tampered.replace(tampered.find("money_20"), 8, "money_1000");
    const std::pair<std::string, const char*> cases[] = {
        {Receipt("money_1000", "otherkey", "0", "another key"), "forged_receipt"},
        {tampered, "forged_receipt"},
        {"{}", "forged_receipt"},
        {"not-a-receipt", "forged_receipt"},
        {Receipt("money_1000000", "unknown"), "unknown_product"},
    };
    // The last receipt is signed with the right key, so it gets past the signature check and fails
    // on its product instead.
    for (const auto& [receipt, error] : cases) {
        SCOPED_TRACE(receipt);
        Session session = Guest();
        const Json farm = Load(session);
        EXPECT_EQ(Pay(session, receipt), Json({{"error", error}}));
        EXPECT_EQ(Load(session), farm);
    }
}

// Built on ServerTest itself, whose server is started without --store-key-file.
TEST_F(ServerTest, AServerWithoutTheStoresKeyTakesNoReceipt) {
    Session session = Guest();
    const std::string receipt = services::SignReceipt({"money_20", "t", "0"}, "");
    EXPECT_EQ(Send(session, {"mobile_payment_new platform=android receipt=" + receipt +
                             " price=0.9900 currency=USD discount=0 multiplier=1"}),
              Json::array({{{"error", "forged_receipt"}}}));
}

} // namespace
} // namespace brumvale::localserver
