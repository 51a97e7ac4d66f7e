/*
 * Spins the fortune wheel and plays the server's part by calling the handler of the spin's packet
 * directly, so each test decides when the answer comes and what it says. A spin takes its price
 * and its place in the day at the click; the answer then brakes the wheel towards a prize, or ends
 * the spin without one. The count of spins today selects both the roll and the price, and is read
 * when the window opens, so tests that set it open the window afterwards. The last tests check the
 * wheel's layout.
 */
#include "content/rules/fortune_wheel_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/widget.h"
#include "foundation/util/json.h"
#include "server/protocol/vantrel_network.h"
#include "shop/wheel/fortune_wheel_window.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/facade/user_interface.h"

#include <optional>

namespace brumvale {
namespace {

using State = FortuneWheelWindow::AnimationState;

class FortuneWheelTest : public GameTest {
protected:
    FortuneWheelTest() {
        UserInterface::Instance().OpenFortuneWheelWindow();
        Wait(1);
        // Can be null if the window did not open, so the tests check it before use.
        window = TopWindow<FortuneWheelWindow>();
    }

    /// Spins, and gives back the spin's packet unanswered.
    std::optional<Packet> Spin() {
        window->OnPlayClick();
        EXPECT_EQ(window->State(), State::Running);
        const auto& queue = VantrelNetwork::instance().queue();
        const auto spin =
            std::ranges::find(queue, std::string(Packet::METHOD_FORTUNE_WHEEL), &Packet::Method);
        EXPECT_NE(spin, queue.end());
        std::optional<Packet> packet;
        if (spin != queue.end()) {
            // Copied out of the queue before Sent runs, so the test keeps the handler and can call
            // it later, even after the window has closed.
            packet = *spin;
        }
        Sent();
        return packet;
    }

    /// Spins, and answers the spin's packet as the server would.
    void SpinAndAnswer(const Json& reply) {
        const std::optional<Packet> packet = Spin();
        ASSERT_TRUE(packet);
        // Lets the wheel turn for ten frames first, as it would while a real answer is on its way.
        Step(10);
        packet->handler(*packet, reply);
    }

    FortuneWheelWindow* window = nullptr;
};

TEST_F(FortuneWheelTest, TheWonPrizeStopsUnderThePointerAndIsGivenOnce) {
    ASSERT_TRUE(window);
    constexpr int kPrize = 0;
    const PriceVO prize = FortuneWheelConfig().GetStrokePrizes(0)[kPrize];
    const int before = Held(prize.item);
    int prizesLogged = 0;
    const engine::LogListener listener([&](engine::LogLevel, std::string_view line) {
        // Counts the log lines of prizes given, so a prize given twice is caught here as well as
        // in the amount held.
        prizesLogged += line.starts_with("Fortune wheel  prize") ? 1 : 0;
    });
    SpinAndAnswer(Json::parse(R"({"data": {"prize_index": 0}})"));
    EXPECT_EQ(window->State(), State::BrakeDown);
    // The index is the prize's place in the roll, which stands in a sector of its own.
    const int sector = window->SectorOfPrize(kPrize);
    // The frame limit turns a wheel that never stops into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 3000 && window->State() != State::PrizeGiveAway; ++frame) {
        Step();
    }
    ASSERT_EQ(window->State(), State::PrizeGiveAway);
    const float turned = window->node().FindByName("Wheel")->localRotation();
    const float degreesInSector = 360.0f / FortuneWheelConfig::kPrizes;
    // The remainder drops whole turns and keeps the sign of the rest: a difference of 719.995
    // degrees becomes -0.005, which is within the tolerance. A plain modulo would give 359.995 and
    // fail.
    EXPECT_NEAR(std::remainder(turned - static_cast<float>(sector) * degreesInSector, 360.0f), 0.0f, 0.01f)
        << "sector " << sector << " stops under the pointer";
    Wait(4);
    EXPECT_EQ(window->State(), State::Idle);
    EXPECT_EQ(Held(prize.item), before + static_cast<int>(prize.cnt));
    EXPECT_EQ(prizesLogged, 1);
    EXPECT_EQ(player().fortuneWheelToday, 1u);
}

/// Every prize's picture and count on the wheel.
void CollectPrizeParts(engine::Node& node, std::vector<engine::Widget*>& parts) {
    for (engine::Node* child : node.children()) {
        if (child->activeInHierarchy() && (child->name() == "Icon" || child->name() == "Count")) {
            parts.push_back(&engine::Widget::Of(*child));
        }
        // Goes below matching nodes too, so nested parts are also found.
        CollectPrizeParts(*child, parts);
    }
}

TEST_F(FortuneWheelTest, NoPictureOrCountOnTheWheelCoversAnotherInAnyRollOfTheDay) {
    ASSERT_TRUE(window);
    // The constructor's window already shows the first roll. It is closed so that each pass opens
    // a window that lays out the roll of its own stroke.
    window->OnCloseClick();
    Wait(1);
    constexpr float kSampleStep = 1.5f;
    for (std::uint32_t stroke = 0; stroke < 5; ++stroke) {
        player().fortuneWheelToday = stroke;
        UserInterface::Instance().OpenFortuneWheelWindow();
        Wait(1);
        window = TopWindow<FortuneWheelWindow>();
        ASSERT_TRUE(window);
        engine::Node& wheel = *window->node().FindByName("Wheel");
        std::vector<engine::Widget*> parts;
        CollectPrizeParts(wheel, parts);
        // One picture and one count for each prize. Without this check, parts that are hidden or
        // renamed would leave nothing to overlap and the test would pass.
        ASSERT_EQ(parts.size(), 2u * FortuneWheelConfig::kPrizes);
        // Sampled over the wheel, a point lies in at most one of them, however each is turned.
        const engine::Rect area = engine::Widget::Of(wheel).ScreenRect();
        int covered = 0;
        for (float y = area.min.y; y < area.max.y; y += kSampleStep) {
            for (float x = area.min.x; x < area.max.x; x += kSampleStep) {
                const auto under = std::ranges::count_if(parts, [&](engine::Widget* part) {
                    // The point is carried into the part's own coordinates, which undoes its
                    // rotation, so an upright rectangle test is exact. Comparing screen rectangles
                    // would report overlaps between the empty corners of tilted parts.
                    return part->rect().Contains(part->ToLocal({x, y}));
                });
                covered += under > 1 ? 1 : 0;
            }
        }
        EXPECT_EQ(covered, 0) << "roll " << stroke;
        window->OnCloseClick();
        Wait(1);
    }
}

TEST_F(FortuneWheelTest, AnAnswerWithoutAPrizeOfTheRollEndsTheSpinWithNothingWon) {
    ASSERT_TRUE(window);
    // Cash for the later spins of the loop, as only the first spin of a day is free.
    Hold("item_money", 100);
    // An answer without data, one without an index, and one index beyond each end of the roll.
    for (const char* reply : {R"({})", R"({"data": {}})", R"({"data": {"prize_index": 16}})",
                              R"({"data": {"prize_index": -1}})"}) {
        const int coins = Held("item_coin");
        SpinAndAnswer(Json::parse(reply));
        EXPECT_EQ(window->State(), State::Idle) << reply;
        EXPECT_EQ(log.TakeWarnings("names no prize"), 1) << reply;
        Wait(5);
        EXPECT_EQ(Held("item_coin"), coins) << reply;
    }
}

TEST_F(FortuneWheelTest, ASpinThatTheServerRefusesGivesBackItsPriceAndItsPlaceInTheDay) {
    ASSERT_TRUE(window);
    Hold("item_money", 100);
    const Json refusal = Json::parse(R"({"error": "not_enough_item_money"})");
    window->OnCloseClick();
    Wait(1);
    for (const bool closedBeforeTheAnswer : {false, true}) {
        // The second spin of the day is the first that costs.
        player().fortuneWheelToday = 1;
        UserInterface::Instance().OpenFortuneWheelWindow();
        Wait(1);
        window = TopWindow<FortuneWheelWindow>();
        ASSERT_TRUE(window);
        const std::optional<Packet> packet = Spin();
        ASSERT_TRUE(packet);
        // The price is gone before any answer, so a refusal has something to give back.
        EXPECT_EQ(Held("item_money"), 100 - FortuneWheelConfig().GetStrokePrice(1));
        if (closedBeforeTheAnswer) {
            window->OnCloseClick();
            Wait(1);
        }
        // In the second pass the window is already closed, so the refund must not depend on it.
        packet->handler(*packet, refusal);
        EXPECT_EQ(Held("item_money"), 100) << closedBeforeTheAnswer;
        // Back from 2 to 1, so the refused spin does not make the next one dearer.
        EXPECT_EQ(player().fortuneWheelToday, 1u) << closedBeforeTheAnswer;
        if (!closedBeforeTheAnswer) {
            EXPECT_EQ(window->State(), State::Idle);
            EXPECT_TRUE(window->node().FindByName("Price")->activeSelf());
            window->OnCloseClick();
            Wait(1);
        }
    }
}

TEST_F(FortuneWheelTest, AWheelClosedWhileItTurnsGivesItsPrizeOnceWheneverTheAnswerComes) {
    ASSERT_TRUE(window);
    Hold("item_money", 100);
    const Json reply = Json::parse(R"({"data": {"prize_index": 0}})");
    for (const bool answeredBeforeTheClose : {true, false}) {
        // Read anew in each pass, because the spin of the first pass moves the day on to the next
        // roll and price.
        const auto stroke = static_cast<int>(player().fortuneWheelToday);
        const PriceVO prize = FortuneWheelConfig().GetStrokePrizes(stroke)[0];
        // The spin's price comes off first when the prize is cash too.
        const int price = prize.item == "item_money" ? FortuneWheelConfig().GetStrokePrice(stroke) : 0;
        const int before = Held(prize.item);
        const std::optional<Packet> packet = Spin();
        ASSERT_TRUE(packet);
        Step(10);
        if (answeredBeforeTheClose) {
            packet->handler(*packet, reply);
        }
        window->OnCloseClick();
        Wait(1);
        // Opened again before the answer, the window lays out a new roll that the late answer leaves alone.
        UserInterface::Instance().OpenFortuneWheelWindow();
        Wait(1);
        if (!answeredBeforeTheClose) {
            packet->handler(*packet, reply);
        }
        Wait(16);
        EXPECT_EQ(window->State(), State::Idle) << answeredBeforeTheClose;
        // An exact sum catches both a lost prize and a doubled one. With 100 held, a price of 5
        // and a prize of 20 in cash, it must be 115.
        EXPECT_EQ(Held(prize.item), before - price + static_cast<int>(prize.cnt)) << answeredBeforeTheClose;
    }
}

class FortuneWheelLookTest : public testing::WithParamInterface<const char*>, public WithWindows<GameTest> {
protected:
    // The language is passed on while the base is being built, so it is in place before a window
    // opens.
    FortuneWheelLookTest() : WithWindows(GetParam()) {}
};

TEST_P(FortuneWheelLookTest, TheWheelIsTidyForTheFreeSpinAndForAPaidOne) {
    for (const std::uint32_t spun : {0u, 3u}) {
        player().fortuneWheelToday = spun;
        // Spin count and language make each name unique, for example wheel_3_de.
        ExpectTidyOnBothScreens(fmt::format("wheel_{}_{}", spun, GetParam()),
                                [] { UserInterface::Instance().OpenFortuneWheelWindow(); });
    }
}

// Names each test after its language instead of its position, so a failure in German ends in "de".
INSTANTIATE_TEST_SUITE_P(Languages, FortuneWheelLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
