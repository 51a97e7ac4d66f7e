/*
 * Checks how discounts are accepted, run out and are announced, on a clock that the tests skip
 * forward. Offers are placed relative to the time read at construction, then looked up by item or
 * followed through the dispatcher's end events.
 */
#include "foundation/events/vantrel_dispatcher.h"
#include "gameplay/boosts/discounts.h"
#include "server/social/social_manager.h"
#include "support/game_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

class DiscountsTest : public GameTest {
protected:
    /// The times are seconds from the start of the test.
    void Offer(const std::string& target, const std::string& data, int from, int until, int personal = 0) {
        discounts.addDiscount("sale", target, data, now + from, now + until, personal);
    }

    Discounts& discounts = game().discounts();
    const int now = static_cast<int>(SocialManager::Instance().SocialFixedUnixTime());
};

TEST_F(DiscountsTest, OnlyARunningOfferIsKeptAndOnlyAPersonalOneLapses) {
    Offer("money", "10", 1, 100);
    Offer("money", "10", -100, -1);
    EXPECT_FALSE(discounts.isAnyDiscountsActive());
    EXPECT_ANY_THROW(Offer("items", "house_1", 0, 100));

    Offer("items", "house_1,75", 0, 100);
    Offer("extensions", "30", 0, 100, 100);
    EXPECT_NE(discounts.getDiscount("item_extension", true), nullptr);
    // Both offers end here, but only the one given a personal time disappears; the house's stays,
    // with no time left.
    Skip(100);
    EXPECT_EQ(discounts.getDiscount("item_extension", true), nullptr);
    const DiscountVO* house = discounts.getDiscount("house_1", true);
    ASSERT_NE(house, nullptr);
    // The data says 75, and the discount keeps what is taken off: 100 - 75 = 25.
    EXPECT_EQ(house->value, 25);
    EXPECT_EQ(discounts.getTimeLeftForDiscount(*house), 0);
}

TEST_F(DiscountsTest, EachEndIsAnnouncedOnce) {
    std::vector<std::string> ended;
    VantrelDispatcher::addEventListener(VantrelEvent::DISCOUNT_TIME_IS_OVER, [&](FEvent& event) {
        ended.push_back(dynamic_cast<VantrelEvent&>(event).discount->item);
    });
    Offer("extensions", "30", 0, 20);
    Offer("money", "10", 0, 10);
    Offer("coins", "10", 0, 10);
    discounts.onGameInitialized();

    Skip(10);
    EXPECT_THAT(std::exchange(ended, {}), ElementsAre("item_money", "item_coin"));
    Skip(10);
    // Nothing ends in these seconds, so a repeated announcement would show in the list.
    Skip(10);
    EXPECT_THAT(ended, ElementsAre("item_extension"));
    // The listener refers to the local list, so it must not be called once the test returns.
    VantrelDispatcher::Kill();
}

} // namespace
} // namespace brumvale
