/*
 * Runs the action that shows the player news at the start: the free oil window once per period,
 * then a window for each discount, the next one opening when the last is closed. The fixture puts
 * two running discounts in the game, and the tests start the action on the background queue. They
 * then close windows and watch the order, and whether the action has ended.
 */
#include "foundation/actions/action_manager.h"
#include "foundation/storage/local_storage.h"
#include "foundation/time/time_manager.h"
#include "gameplay/boosts/discounts.h"
#include "server/background/background_actions.h"
#include "server/social/social_manager.h"
#include "shop/discount/discount_window.h"
#include "shop/free_oil/free_oil_manager.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "windows/oil/free_oil_window.h"

namespace brumvale {
namespace {

class NewsAndDiscountsTest : public WithWindows<GameTest> {
protected:
    // The discounts began a second ago and run for ten more minutes, so they are active throughout
    // a test. Level 10 is high enough for news; the second test shows that 4 is not.
    NewsAndDiscountsTest() {
        windows.CloseAllWindows();
        player().level = 10;
        const int now = static_cast<int>(SocialManager::instance().SocialFixedUnixTime());
        game().discounts().addDiscount("a", "coins", "20", now - 1, now + 600, 0);
        game().discounts().addDiscount("b", "extensions", "15", now - 1, now + 600, 0);
    }

    static void GrantFreeOil(std::uint32_t start) {
        FreeOilManager& freeOil = game().GetFreeOilManager();
        freeOil.Initialize(start, 3600);
        freeOil.UpdateTime(start);
    }

    // Returns the action so that a test can ask whether it is still started. The first window, if
    // there is one, is already up by then.
    std::shared_ptr<ActionShowNewsAndDiscounts> StartNews() {
        auto news = std::make_shared<ActionShowNewsAndDiscounts>();
        ActionManager::instance().startAction(news, VantrelGlobals::BACKGROUND_TASKS_QUEUE);
        Settle();
        return news;
    }

    /// The kinds of window that the news showed, one after another as each was closed.
    std::vector<std::string> CloseEach() {
        std::vector<std::string> shown;
        // Settle at the end of each round gives the action time to open the next window. The loop
        // is over when a close brings nothing new.
        while (windows.WindowOnTop()) {
            if (TopWindow<FreeOilWindow>()) {
                shown.emplace_back("free oil");
            } else if (TopWindow<DiscountWindow>()) {
                shown.emplace_back("discount");
            } else {
                // Any unexpected window gets its own word, which makes the comparison in the test
                // fail.
                shown.emplace_back("other");
            }
            windows.CloseWindow();
            Settle();
        }
        return shown;
    }
};

TEST_F(NewsAndDiscountsTest, FreeOilOncePerPeriodThenEachDiscountAfterTheLastWasClosed) {
    const std::uint32_t start = TimeManager::Instance().UnixTimeRound() - 10;
    GrantFreeOil(start);
    const auto news = StartNews();
    EXPECT_EQ(CloseEach(), (std::vector<std::string>{"free oil", "discount", "discount"}));
    EXPECT_FALSE(news->isStarted());
    // A period is remembered by its start, stored as text. That is how the next start knows it was
    // shown.
    EXPECT_EQ(LocalStorage::GetString(ActionShowNewsAndDiscounts::kFreeOilShownKey), std::to_string(start));

    // At the next start with the same period, and with both discounts already seen, there is no news.
    EXPECT_TRUE(CloseEach().empty());
    const auto again = StartNews();
    EXPECT_FALSE(windows.WindowOnTop());
    EXPECT_FALSE(again->isStarted());

    // A start one second later already counts as another period. The discounts were seen before,
    // so free oil comes alone.
    GrantFreeOil(start + 1);
    StartNews();
    ASSERT_TRUE(TopWindow<FreeOilWindow>()) << "a new period is news again";
    EXPECT_EQ(CloseEach(), std::vector<std::string>{"free oil"});
}

TEST_F(NewsAndDiscountsTest, ClosingEveryWindowWhileADiscountAppearsEndsTheNews) {
    player().level = 4;
    EXPECT_FALSE(StartNews()->isStarted()) << "no news before the tutorials are done";
    EXPECT_FALSE(windows.WindowOnTop());

    player().level = 10;
    auto news = std::make_shared<ActionShowNewsAndDiscounts>();
    ActionManager::instance().startAction(news, VantrelGlobals::BACKGROUND_TASKS_QUEUE);
    // Goes frame by frame and stops at the first one with the window, since Settle would let it
    // finish appearing. No free oil was granted, so a discount comes first.
    for (int frame = 0; frame < 30 && !TopWindow<DiscountWindow>(); ++frame) {
        Step();
    }
    ASSERT_TRUE(TopWindow<DiscountWindow>());
    // Still appearing. Each close of the last window asks for the next discount, and one that was already
    // opened must not come back, or closing all would never end.
    windows.CloseAllWindows();
    Settle();
    EXPECT_FALSE(windows.WindowOnTop());
    EXPECT_FALSE(news->isStarted());
}

} // namespace
} // namespace brumvale
