/*
 * Feeds small pieces of launch data to the readers and checks what they accept, skip or refuse:
 * the player's profile, JSON objects, notifications, mission switches, timer texts and the
 * roadside layout. Most readers are static or free functions called directly, without a server.
 * Some of them change state that outlives a test, such as the random index, the modules and the
 * texts, so the fixture resets the content afterwards.
 */
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/reset.h"
#include "content/rules/random_generator.h"
#include "content/texts/vantrel_texts.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "foundation/util/utils.h"
#include "server/launch/action_load_progress.h"
#include "server/launch/content_steps.h"
#include "server/launch/finishing_steps.h"
#include "server/launch/roadside.h"

#include <gmock/gmock.h>

#include <array>

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class LaunchReadersTest : public testing::Test {
protected:
    ~LaunchReadersTest() override { ResetContent(); }

    /// Reads a whole profile with these changes; a null removes the key.
    void ReadProfile(const Json& changes) {
        // Starts from a complete profile, so that a test names just the keys it changes.
        Json profile = Json::parse(R"({"payments_cnt": "3", "level": "12", "random_idx": "5", "invited": "0",
            "daysrunning": "2", "bonus_taked_daily": "1", "fortune_wheel_today": "0", "friends_visited_today": "0",
            "beauty_bonus_taked": false, "earnings_max": "9", "earnings_prev": "4", "invited_success": "5",
            "invited_mission_start": "2", "invited_bonus_taked": false, "reputation": "7"})");
        profile.merge_patch(changes);
        ActionLoadProgress::ParseProfile(profile, player);
    }

    // Kept between calls of ReadProfile within a test, so values from an earlier reading can still
    // be there.
    PlayerSelf player;
};

TEST_F(LaunchReadersTest, TheProfileTakesNumbersOnlyAsTexts) {
    ReadProfile({{"status_is_set", "1"}});
    EXPECT_EQ(player.level, 12);
    // The successes since the mission began: 5 invited in all, less the 2 at its start.
    EXPECT_EQ(player.invitedFromMissionStart, 3);
    EXPECT_EQ(RandomGenerator::instance().currentIndex(), 5);
    EXPECT_TRUE(player.statusIsSet);
    EXPECT_FALSE(player.firstPaymentBonusEnabled);

    // Plain numbers are not taken. The level stays at 12 from the first reading, but the
    // reputation drops to 0 instead of keeping its 7.
    ReadProfile({{"level", 30}, {"reputation", 8}, {"payments_cnt", false}});
    EXPECT_EQ(player.level, 12);
    EXPECT_EQ(player.reputation, 0u);
    // A count of false means no payment yet, so the bonus for the first one is on; the "3" of the
    // first reading turned it off.
    EXPECT_TRUE(player.firstPaymentBonusEnabled);

    // Each fault stops the reading with an error that names the key.
    for (const char* fault :
         {R"({"level": null})", R"({"level": "x"})", R"({"random_idx": 5})", R"({"random_idx": null})",
          R"({"bonus_taked": 1})", R"({"visits_today": 1})", R"({"earnings_max": "-1"})"}) {
        const Json changes = Json::parse(fault);
        // Each fault holds a single key, and the message must contain it in quotes.
        EXPECT_THAT([&] { ReadProfile(changes); },
                    testing::ThrowsMessage<std::exception>(HasSubstr('"' + changes.begin().key() + '"')))
            << fault;
    }
}

TEST_F(LaunchReadersTest, AnObjectBecomesTextsInItsOwnOrder) {
    const auto texts = JsonUtils::ToDictionary(
        Json::parse(R"({"z": "t", "n": 4, "b": true, "x": null, "a": [1], "o": {}})"));
    // The order is that of the source, not of the alphabet. The array is left out, true is written
    // with a capital, and null and the empty object become plain text.
    EXPECT_THAT(texts, ElementsAre(Pair("z", "t"), Pair("n", "4"), Pair("b", "True"), Pair("x", "null"),
                                   Pair("o", "{}")));
}

TEST_F(LaunchReadersTest, Notifications) {
    // The parts are kind, user, time and item. Whatever follows the item is ignored.
    const NotificationVO gift = ActionLoadNotifications::Parse("gift|u1|100.5|item_wheat|more").value();
    EXPECT_EQ(std::tie(gift.userId, gift.unixTime, gift.itemId), std::tuple("u1", 100.5, "item_wheat"));
    EXPECT_TRUE(gift.bonus.empty());
    // The last part of a bonus is read in pairs of item and count, so the lone "odd" at the end
    // has no count and is dropped.
    EXPECT_THAT(
        ActionLoadNotifications::Parse("invite_bonus|u|1|item_coin;100;item_money;2;odd").value().bonus,
        ElementsAre(PriceVO("item_coin", 100), PriceVO("item_money", 2)));
    for (const char* skipped :
         {"wake|u|1|x", "gift|u|1", "gift|u|soon|x", "wake_bonus|u|1|item_coin;many", ""}) {
        // A line that can't be used gives an empty result and no error, so one bad notification
        // need not stop the rest.
        EXPECT_FALSE(ActionLoadNotifications::Parse(skipped)) << skipped;
    }
}

TEST_F(LaunchReadersTest, AMissionIsDisabledByServerGroupUnlessItsEventRuns) {
    pugi::xml_document document;
    document.load_string(
        R"(<m><mission disable="ok,fb"/><mission disable="fb" event_id="event_circus2019"/></m>)");
    const pugi::xml_node plain = document.first_child().first_child();
    EXPECT_TRUE(ActionLoadMissions::IsDisabled(plain, "fb"));
    EXPECT_FALSE(ActionLoadMissions::IsDisabled(plain, "vk"));
    // The group "fb" is listed here too, but the running event overrides it.
    EXPECT_FALSE(ActionLoadMissions::IsDisabled(plain.next_sibling(), "fb"));
    // With no modules the event stops running, and the same mission is disabled again.
    VantrelGlobals::ApplyModules({});
    EXPECT_TRUE(ActionLoadMissions::IsDisabled(plain.next_sibling(), "fb"));
}

TEST_F(LaunchReadersTest, TimersSpeakTheLanguageOfTheTexts) {
    const std::array kLetters{&Utils::DAYS_LETTER, &Utils::HOURS_LETTER, &Utils::MINUTES_LETTER,
                              &Utils::SECONDS_LETTER};
    // The letters are static and shared by the whole program, so their values are copied here and
    // put back at the end.
    std::vector<std::string> before;
    std::ranges::transform(kLetters, std::back_inserter(before),
                           [](const std::string* letter) { return *letter; });
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "1h 2m 5s ", "2d 3h"},
        {"de", "1 Std. 2 Min. 5 Sek. ", "2 T 3 Std."},
        {"ru", "1ч 2м 5с ", "2д 3ч"},
    };
    for (const auto& [language, hours, days] : cases) {
        VantrelTexts::Reset();
        VantrelTexts::ParseTexts(
            engine::ReadFile(engine::ExecutableFolder() / "content" / language / "texts.xml").value(), false);
        // Must follow the parsing, because the letters are chosen from the texts just loaded.
        ChooseTimeUnitLetters();
        // 3725 seconds are 3600 + 2 * 60 + 5. This form ends with a space, which the expected
        // texts include.
        EXPECT_EQ(Utils::secondsLeftToHuman2(3725), hours) << language;
        EXPECT_EQ(Utils::secondsLeftToHuman(2 * 86400 + 3 * 3600), days) << language;
    }
    for (size_t index = 0; index < kLetters.size(); ++index) {
        *kLetters[index] = before[index];
    }
}

TEST_F(LaunchReadersTest, TheRoadsideWallsLeaveOnlyTheCrossingOpen) {
    std::map<std::string_view, std::vector<int>> rows;
    for (const RoadsidePiece& piece : RoadsidePieces(-16, 32)) {
        rows[piece.itemId].push_back(piece.cell.y);
    }
    // Single walls fill what the long ones leave at the ends: -16 to -10 and 27 to 31. The end,
    // 32, is not included.
    EXPECT_THAT(rows["road_decor_wall_back"],
                ElementsAre(-16, -15, -14, -13, -12, -11, -10, 27, 28, 29, 30, 31));
    // Each covers eight cells from its start: -9 to -2, -1 to 6, 11 to 18 and 19 to 26. Cells 7 to
    // 10 stay open for the crossing.
    EXPECT_THAT(rows["road_decor_wall_back_8x"], ElementsAre(-9, -1, 11, 19));
    // Listed in the order the pieces are made, which is not sorted.
    EXPECT_THAT(rows["road_decor_sign_speed"], ElementsAre(-13, 30, 5));
    EXPECT_THAT(rows["road_decor_sign_right"], ElementsAre(-3, 20));
}

} // namespace
} // namespace brumvale
