#include "content/rules/fortune_wheel_config.h"
#include "engine/scene/node.h"
#include "foundation/util/json.h"
#include "server/protocol/vantrel_network.h"
#include "shop/wheel/fortune_wheel_window.h"
#include "support/game_test.h"
#include "ui/facade/user_interface.h"

namespace brumvale {
namespace {

using State = FortuneWheelWindow::AnimationState;

class FortuneWheelTest : public GameTest {
protected:
    FortuneWheelTest() {
        UserInterface::Instance().OpenFortuneWheelWindow();
        Wait(1);
        window = TopWindow<FortuneWheelWindow>();
    }

    /// Spins, and answers the spin's packet as the server would.
    void SpinAndAnswer(const Json& reply) {
        window->OnPlayClick();
        ASSERT_EQ(window->State(), State::Running);
        const auto& queue = VantrelNetwork::instance().queue();
        const auto spin =
            std::ranges::find(queue, std::string(Packet::METHOD_FORTUNE_WHEEL), &Packet::Method);
        ASSERT_NE(spin, queue.end());
        const Packet packet = *spin;
        Sent();
        Step(10);
        packet.handler(packet, reply);
    }

    FortuneWheelWindow* window = nullptr;
};

TEST_F(FortuneWheelTest, TheWonPrizeStopsUnderThePointerAndIsGivenOnce) {
    ASSERT_TRUE(window);
    constexpr int kPrize = 0;
    const PriceVO prize = FortuneWheelConfig().GetStrokePrizes(0)[kPrize];
    const int before = Held(prize.item);
    SpinAndAnswer(Json::parse(R"({"data": {"prize_index": 0}})"));
    EXPECT_EQ(window->State(), State::BrakeDown);
    // The index is the prize's place in the roll, which stands in a sector of its own.
    const int sector = window->SectorOfPrize(kPrize);
    for (int frame = 0; frame < 3000 && window->State() != State::PrizeGiveAway; ++frame) {
        Step();
    }
    ASSERT_EQ(window->State(), State::PrizeGiveAway);
    const float turned = window->node().FindByName("Wheel")->localRotation();
    const float degreesInSector = 360.0f / FortuneWheelConfig::kPrizes;
    EXPECT_NEAR(std::remainder(turned - static_cast<float>(sector) * degreesInSector, 360.0f), 0.0f, 0.01f)
        << "sector " << sector << " stops under the pointer";
    Wait(4);
    EXPECT_EQ(window->State(), State::Idle);
    EXPECT_EQ(Held(prize.item), before + static_cast<int>(prize.cnt));
    EXPECT_EQ(player().fortuneWheelToday, 1u);
}

TEST_F(FortuneWheelTest, AnAnswerWithoutAPrizeOfTheRollEndsTheSpinWithNothingWon) {
    ASSERT_TRUE(window);
    Hold("item_money", 100);
    for (const char* reply : {R"({})", R"({"data": {}})", R"({"data": {"prize_index": 16}})",
                              R"({"data": {"prize_index": -1}})", R"({"error": "not_enough_item_money"})"}) {
        const int coins = Held("item_coin");
        SpinAndAnswer(Json::parse(reply));
        EXPECT_EQ(window->State(), State::Idle) << reply;
        EXPECT_EQ(log.TakeWarnings("names no prize"), 1) << reply;
        Wait(5);
        EXPECT_EQ(Held("item_coin"), coins) << reply;
    }
}

} // namespace
} // namespace brumvale
