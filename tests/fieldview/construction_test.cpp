/*
 * Checks what a building site shows at each stage of its work: the picture, fence, scaffolding and
 * crane. A site is loaded with a start time in the past, so its controller has to work out the
 * current phase from the clock alone. From there the tests either read the state at once or play
 * frames on and watch it change. Scaffolding is also tested by itself, as a stack of pieces whose
 * clips depend on what stands above them.
 */
#include "field/geometry/iso_math.h"
#include "fieldview/construction/construction_controller.h"
#include "fieldview/construction/construction_phases.h"
#include "fieldview/construction/construction_site_sprite.h"
#include "fieldview/construction/scaffolding.h"
#include "fieldview/construction/visual_crane_object.h"
#include "foundation/display/movie_clip.h"
#include "support/field_test.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using engine::Vec2;
using testing::ElementsAre;

class ConstructionTest : public FieldTest {
protected:
    /// A building, as loaded when that much of its work has been done.
    GameFieldObjectPtr Site(std::string_view id, int elapsed, int state = BuildingState::NEW) {
        // Moving the start back by the elapsed seconds makes the site load in mid-work, without
        // playing the time before.
        const auto started = static_cast<std::int64_t>(Now()) - elapsed;
        // Each site is placed 8 cells further along x than the one before, so several can stand on
        // the field in one test.
        const GameFieldObjectPtr site = Load(fmt::format("{}|{}|0|{}|{}", id, _nextX += 8, state, started));
        // The phase, picture and pieces are read only after these two frames, so the elapsed time
        // is really a thirtieth of a second more than asked for.
        Work(2);
        return site;
    }

    // The field is updated by hand after each engine frame. 60 of these frames make one second of
    // building work.
    void Work(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            field->update();
        }
    }

    static ConstructionSiteSprite& SpriteOf(const GameFieldObjectPtr& site) {
        return *site->GetConstructionController()->Sprite();
    }
    // A site whose sprite has no scaffolding yet counts as having 0 pieces.
    static int Pieces(const GameFieldObjectPtr& site) {
        return SpriteOf(site).scaffolding ? SpriteOf(site).scaffolding->totalElements() : 0;
    }
    // Null means that no crane is active below the site. An inactive one is not found.
    static VisualCraneObject* ShownCrane(const GameFieldObjectPtr& site) {
        return site->node().GetBelow<VisualCraneObject>(engine::Search::ActiveOnly);
    }

private:
    int _nextX = 0;
};

TEST_F(ConstructionTest, ALoadedSiteTakesTheShapeOfItsElapsedTime) {
    // The market is 4 x 4 and takes 60 seconds.
    const struct {
        int elapsed;
        int phaseEnd;
        const char* picture;
        bool crane;
        // Each row starts on the very second at which the row before it ends, so a boundary
        // belongs to the later phase: at 4 seconds the phase ending at 15 is already active.
        int pieces;
    } kCases[] = {
        {0, 4, "buildings/empty_building_site_4x4.png", false, 0},
        {4, 15, "site_4.png", false, 0},
        {15, 20, "site_4.png", true, 0},
        {20, 24, "site_4.png", true, 0},
        {24, 40, "market.png", true, 14},
        {40, 50, "market.png", false, 14},
        {50, 61, "market.png", false, 14},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.elapsed);
        const GameFieldObjectPtr site = Site("market_l1", expected.elapsed);
        EXPECT_EQ(site->GetConstructionController()->activePhase()->FinishTime(), expected.phaseEnd);
        EXPECT_EQ(site->pictureUrl(), expected.picture);
        EXPECT_EQ(ShownCrane(site) != nullptr, expected.crane);
        EXPECT_EQ(Pieces(site), expected.pieces);
    }
    EXPECT_EQ(ShownCrane(Site("mill_l1", 30)), nullptr) << "three cells are too few for the jib";
}

TEST_F(ConstructionTest, ScaffoldingRisesStaysNearlyFullAndIsGoneWithTheWork) {
    const GameFieldObjectPtr site = Site("market_l1", 20);
    // With the two frames played on loading, 232 frames take the site from 20 to about 23.9
    // seconds, just short of the phase that starts at 24 with all 14 pieces.
    Work(230);
    EXPECT_EQ(Pieces(site), 13);
    for (int second = 24; second < 50; ++second) {
        Work(60);
        EXPECT_THAT(Pieces(site), testing::AnyOf(13, 14));
    }
    Work(5 * 60);
    // At about 54.9 seconds, halfway through the last phase, 6 to 8 of the pieces are left.
    EXPECT_THAT(Pieces(site), testing::AllOf(testing::Gt(5), testing::Lt(9)));
    Work(5 * 60 + 30);
    EXPECT_EQ(Pieces(site), 0);
}

TEST_F(ConstructionTest, AnUpgradeKeepsTheBuildingAndTakesTheNextLevelsTime) {
    // The first element is spelled out as a pair because the type of the list is deduced from it.
    // The other two are bare braces and have no type of their own.
    for (const auto& [elapsed, phaseEnd] : {std::pair(0, 3), {3, 117}, {117, 121}}) {
        const GameFieldObjectPtr site = Site("mill_l1", elapsed, BuildingState::UPGRADING);
        EXPECT_EQ(site->GetConstructionController()->activePhase()->FinishTime(), phaseEnd);
        EXPECT_EQ(site->pictureUrl(), "mill_l1.png");
        EXPECT_EQ(Pieces(site), elapsed == 0 ? 0 : 10);
    }
}

TEST_F(ConstructionTest, TheFenceGrowsFromTheFrontAndIsWholeAfterAJumpInTime) {
    const GameFieldObjectPtr site = Site("power_plant", 0);
    const auto alphas = [&] {
        std::vector<double> all;
        std::ranges::transform(SpriteOf(site).walls(), std::back_inserter(all), &FSprite::alpha);
        return all;
    };
    Work(80);
    // After 80 frames the last four walls of the list are whole and the first four have not begun
    // to appear.
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0, 0, 1, 1, 1, 1));
    // Time jumps here without frames in between, so the walls cannot rely on having been faded in
    // step by step.
    Skip(30);
    Work(2);
    EXPECT_THAT(alphas(), testing::Each(1));
}

TEST_F(ConstructionTest, ScaffoldingPiecesStackAndKeepFinishedTops) {
    const auto scaffolding = std::make_shared<Scaffolding>();
    scaffolding->setSize(2, 2, 2);
    const auto frames = [&] {
        std::vector<int> numbers;
        for (const auto& piece : scaffolding->pieces()) {
            // Gives the number, counted from 1, of the clip that the piece showed last.
            numbers.push_back(
                int(std::ranges::find(piece->spriteClips, piece->lastClip) - piece->spriteClips.begin()) + 1);
        }
        return numbers;
    };
    scaffolding->setTotalElements(6);
    // The six pieces make two layers of three. Clips 2, 1, 2 carry a piece above them, and 5, 6, 5
    // are the matching tops.
    EXPECT_THAT(frames(), ElementsAre(2, 1, 2, 5, 6, 5));
    std::vector<Vec2> places;
    for (const auto& piece : scaffolding->pieces()) {
        places.emplace_back(piece->x(), -piece->y());
    }
    // The second layer repeats the x values of the first, with y shifted by 26: -6 becomes -32.
    EXPECT_THAT(places, ElementsAre(Vec2(-15, -6), Vec2(-47, 2), Vec2(-56, -9), Vec2(-15, -32),
                                    Vec2(-47, -24), Vec2(-56, -35)));
    scaffolding->setTotalElements(4);
    // With four pieces only the first still has one above it and keeps clip 2. The second and
    // third are now tops, so they change from 1 to 6 and from 2 to 5.
    EXPECT_THAT(frames(), ElementsAre(2, 6, 5, 5));
    scaffolding->setTotalElements(-1);
    EXPECT_EQ(scaffolding->totalElements(), 0);
}

TEST_F(ConstructionTest, TheCraneRunsToAStopAndServesTheNextSiteAfresh) {
    const GameFieldObjectPtr first = Site("market_l1", 25);
    const engine::Handle<VisualCraneObject> crane = ShownCrane(first);
    const engine::Node& carriage = *crane->node().FindByName("Carriage");
    Work(VisualCraneObject::STEPS_IN_ISO_CELL + 1);
    // The carriage starts at cell 4 and may have gone half a cell or a whole one, so both stops
    // are accepted.
    EXPECT_THAT(carriage.localPosition(), testing::AnyOf(IsoMath::ToWorld(0, 3.5f), IsoMath::ToWorld(0, 3)));

    first->buildingData()->setState(BuildingState::OPENED);
    EXPECT_FALSE(crane->running());
    // The next site gets the same crane object, which also keeps the carriage reference usable
    // below.
    EXPECT_EQ(crane, ShownCrane(Site("garage_l1", 25)));
    // The tolerance of 1 leaves room for the two frames in which the new site has already run.
    EXPECT_NEAR(carriage.localPosition().x, IsoMath::ToWorld(0, 4).x, 1);
}

} // namespace
} // namespace brumvale
