/*
 * Checks how the time of day and the weather change the look of the field. The tests jump the
 * clock to a fraction of a 1200-second day, play some frames, and read the shared materials, the
 * lit houses or the rainfall held by the host. Night, rain and concealment meet in the same
 * materials, so several tests also check that one of them leaves no trace once it is over.
 */
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "engine/render/material.h"
#include "field/object/game_field_object.h"
#include "fieldview/daylight/object_concealer.h"
#include "fieldview/objects/field_object_night_lights.h"
#include "fieldview/view_preferences.h"
#include "foundation/core/game.h"
#include "support/field_scene_test.h"

namespace brumvale {
namespace {

class DaylightTest : public FieldSceneTest {
protected:
    DaylightTest() {
        // Level 5 lets the day run. Below it the light stays at 0.5, as the test with level 4
        // shows.
        player->level = 5;
        PlayerList::getInstance().addPlayer(player);
        // The flag has to be set before SetActive, which leaves the day disabled when it is off.
        dayTime->NightModeModuleEnable = true;
        dayTime->SetActive(true);
    }

    /// Skips forward to that fraction of the day, and plays a frame.
    void GoTo(double fraction) {
        // Adding a whole day before the last fmod keeps the skip from being negative. From second
        // 900 to fraction 0.1 it is 120 + 1200 - 900 = 420, which lands on second 120 of the next
        // day.
        scene.SkipRealTime(std::fmod(fraction * 1200 + 1200 - std::fmod(engine::Time().real, 1200), 1200));
        Play(engine::kFrameSeconds);
    }

    int LitHouses() const {
        return static_cast<int>(
            field->node().GetAllBelow<FieldObjectNightLights>(engine::Search::ActiveOnly).size());
    }

    void BuildHouses(int count) {
        // Building at midday means that the houses start with their lights off.
        GoTo(0.5);
        for (int i = 0; i < count; ++i) {
            Load(fmt::format("house_1|{}|0|3|0", i * 4));
        }
        Play(0.5f);
    }

    PlayerSelfPtr player = std::make_shared<PlayerSelf>();
};

TEST_F(DaylightTest, TheClockTakesTheMaterialsThroughTheDay) {
    const struct {
        double fraction;
        float dayTime;
        // 0.5 is full daylight, and values on both sides of it are darker. The change is quick:
        // from 0.97 to 0.995 is 30 seconds, and the value climbs by 0.3.
        bool night;
    } moments[]{{0.1, 0, true},       {0.27, 0.44f, false}, {0.5, 0.5f, false},
                {0.97, 0.64f, false}, {0.995, 0.94f, true}, {0.6, 0.5f, false}};
    for (const auto& moment : moments) {
        GoTo(moment.fraction);
        EXPECT_NEAR(materials->DayTime(), moment.dayTime, 0.002) << moment.fraction;
        EXPECT_EQ(materials->IsNightTime(), moment.night) << moment.fraction;
        // The field material is untinted at exactly 0.5 and at no other value in the table, while
        // the lamps are never tinted, whatever the hour.
        EXPECT_EQ(materials->GameFieldObjectMaterial()->tint() == engine::Color{}, moment.dayTime == 0.5f);
        EXPECT_EQ(materials->NightLightsMaterial()->tint(), engine::Color{});
    }
}

TEST_F(DaylightTest, ANewPlayerStaysInTheMorningAndTheDayRunsOnFromThere) {
    player->level = 4;
    for (int hour = 0; hour < 24; ++hour) {
        GoTo(hour / 24.0);
        ASSERT_EQ(materials->DayTime(), 0.5f);
    }
    GoTo(0.1);
    player->level = 5;
    GoTo(0.2);
    EXPECT_FALSE(materials->IsNightTime());
    GoTo(0.9);
    // On the plain clock 0.9 is still day, as even 0.97 is in the table above. Here it is night
    // because the day started from morning at 0.1, when the level was reached.
    EXPECT_TRUE(materials->IsNightTime());
}

TEST_F(DaylightTest, LightsComeOnEvenlyOverFiveSecondsAndSurviveALongFrame) {
    BuildHouses(10);
    const int transportUpdates = host->transportLightUpdates;
    GoTo(0.1);
    // Vehicles are told once about the change to night, not once for each house.
    EXPECT_EQ(host->transportLightUpdates, transportUpdates + 1);
    Play(2.2f);
    // Ten houses over five seconds make one every half second. Five by 2.2 seconds fits lights at
    // 0, 0.5, 1, 1.5 and 2.
    EXPECT_EQ(LitHouses(), 5);

    scene.Step(10.0f);
    dayTime->Update();
    Play(3);
    EXPECT_EQ(LitHouses(), 10);
}

TEST_F(DaylightTest, SwitchingNightOffReturnsToDayFromAnyMoment) {
    BuildHouses(4);
    // One moment each from dusk, deep night and dawn.
    for (const double fraction : {0.99, 0.1, 0.245}) {
        dayTime->SetDayTimeAnimationDisabled(false);
        GoTo(0.1);
        Play(5);
        GoTo(fraction);
        // Without lit houses here, the count of 0 below would prove nothing.
        ASSERT_GT(LitHouses(), 0) << fraction;
        dayTime->SetDayTimeAnimationDisabled(true);
        Play(0.1f);
        EXPECT_EQ(materials->DayTime(), 0.5f) << fraction;
        EXPECT_EQ(LitHouses(), 0) << fraction;
        EXPECT_FALSE(ViewPreferences::nightState());
    }
    dayTime->NightModeModuleEnable = false;
    dayTime->SetActive(true);
    EXPECT_TRUE(dayTime->IsDisabled());
}

TEST_F(DaylightTest, ItRainsOnAboutHalfOfTheDaysAndNeverIntoTheDusk) {
    int rainyDays = 0;
    for (int day = 0; day < 60; ++day) {
        // Going back to 0.1 crosses midnight, so each round is a new day.
        GoTo(0.1);
        GoTo(0.28);
        GoTo(0.926);
        rainyDays += host->rainfall != nullptr;
        host->FinishRainfall();
        GoTo(0.95);
        EXPECT_FALSE(host->rainfall);
    }
    // For 60 even chances the standard deviation is about 3.9, so a margin of 12 is some three of
    // them.
    EXPECT_NEAR(rainyDays, 30, 12);
    EXPECT_EQ(RainfallController::CalculateRainStartTime(1200, 0.95f, 50), -1.0f);
}

TEST_F(DaylightTest, AShowerFadesInHoldsAndFadesOut) {
    dayTime->SetActive(false);
    const int layers = host->view->node().childCount();
    host->StartRainfall();
    EXPECT_EQ(host->view->node().childCount(), layers + 1);
    // The waits add up: 5, 29 and 35 seconds into the shower. It lasts about 40, so the density is
    // 0.6 both five seconds after the start and five before the end.
    for (const auto& [seconds, density] : {std::pair{5.0f, 0.6f}, {24.0f, 1.0f}, {6.0f, 0.6f}}) {
        Play(seconds);
        EXPECT_NEAR(materials->RainfallFXMaterial()->GetFloat("_rainDensity"), density, 0.01);
        EXPECT_NEAR(materials->Desaturation(), density / 2, 0.01);
    }
    Play(5.2f);
    EXPECT_FALSE(host->rainfall);
    EXPECT_EQ(materials->Desaturation(), 0);
    EXPECT_EQ(host->view->node().childCount(), layers);
}

TEST_F(DaylightTest, AShowerEndsWithItsSession) {
    dayTime->SetActive(false);
    host->StartRainfall();
    Play(3);
    ASSERT_GT(materials->Desaturation(), 0);
    // The host is taken away before the shower is destroyed, so the shower has to restore the
    // materials without reaching it through the scene.
    FieldScene::SetHost(nullptr);
    host->rainfall.reset();
    EXPECT_EQ(materials->GameFieldObjectMaterial()->desaturation(), 0);
}

TEST_F(DaylightTest, ConcealedObjectsFadeInTheLightOfTheHourAndComeBackAtOnce) {
    ObjectConcealer& concealer = *Game::Facade::GetObjectConcealer();
    const GameFieldObjectPtr bench = Load("bench|0|0");
    const GameFieldObjectPtr dirt = Load("dirt|4|4");
    GoTo(0.1);
    Play(0.2f);

    concealer.ConcealObjects(field->getAllObjects());
    Play(0.5f);
    EXPECT_EQ(concealer.Progress(), 1);
    EXPECT_FALSE(concealer.enabled());
    EXPECT_LT(bench->Material()->tint().a, 0.5f);
    // Apart from its alpha the hidden material keeps the tint of the hour, so objects fading at
    // night do not flash in daylight colours.
    EXPECT_EQ(bench->Material()->tint().WithAlpha(1), materials->GameFieldObjectMaterial()->tint());
    EXPECT_NE(dirt->Material(), concealer.HiddenMaterial());

    // Concealing again finds what a new picture brought back, and a reveal still brings back everything.
    bench->UpdateRendererMaterial();
    concealer.ConcealObjects(field->getAllObjects());
    EXPECT_EQ(bench->Material(), concealer.HiddenMaterial());

    concealer.RevealAll();
    Step();
    EXPECT_EQ(bench->Material(), materials->GameFieldObjectMaterial());
    EXPECT_EQ(concealer.Progress(), 0);
}

} // namespace
} // namespace brumvale
