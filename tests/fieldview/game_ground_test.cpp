/*
 * Drives the whole ground of a field scene and checks what its sectors show. A test moves the
 * camera with LookAt() or changes the ground's state, lets frames pass with Step() or Play() where
 * the change needs them, and then reads pictures, pieces, plates and surf from the sectors.
 * Sectors are filled as they come into view and emptied once they are left, so the camera position
 * decides what can be found in them. The island tests set VantrelGlobals::ISLAND_ENABLED
 * themselves, as map pictures and water depend on it.
 */
#include "content/globals/vantrel_globals.h"
#include "engine/picking/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/forest/field_generator_config.h"
#include "fieldview/forest/ground_particle_connectable.h"
#include "fieldview/forest/ground_particle_library_object.h"
#include "fieldview/ground/game_ground_sector.h"
#include "fieldview/ground/landmarks.h"
#include "fieldview/view_preferences.h"
#include "fieldview/water/water_effects.h"
#include "foundation/display/input_event_bridge.h"
#include "support/field_scene_test.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

using engine::Vec2;
using Island = GameGround::IslandStateEnum;
using Kind = SectorPicture::Kind;

class GameGroundTest : public FieldSceneTest {
protected:
    GameGroundSector& At(int x, int y) const { return *ground->GetSector(x, y); }
    bool HasPlate(int x, int y) const { return At(x, y).node().FindByName("forest/for_sale") != nullptr; }

    // Inactive surf is left out, so an empty list means that no surf is running in the sector,
    // whether or not its nodes exist.
    std::vector<float> SurfTimes(int x, int y) const {
        std::vector<float> times;
        for (const SurfAnimation* surf :
             At(x, y).node().GetAllBelow<SurfAnimation>(engine::Search::ActiveOnly)) {
            times.push_back(surf->time());
        }
        return times;
    }
};

TEST_F(GameGroundTest, EachPlaceOfTheMapHasItsPicture) {
    VantrelGlobals::ISLAND_ENABLED = true;
    const std::pair<Cell, SectorPicture> cases[]{{{-1, 3}, {Kind::Road}},
                                                 {{-1, 4}, {Kind::RoadWall}},
                                                 {{-1, -3}, {Kind::RoadWall}},
                                                 {{5, 3}, {Kind::Filler}},
                                                 {{5, -2}, {Kind::Harbor, 9}},
                                                 {{6, 2}, {Kind::Harbor, 0}},
                                                 {{6, 3}, {Kind::Coast, 3}},
                                                 {{6, 32}, {Kind::Coast, 0}},
                                                 {{6, -7}, {Kind::Coast, 2}},
                                                 {{6, -45}, {Kind::Coast, 4}},
                                                 {{7, 3}, {Kind::Water}},
                                                 {{8, 5}, {Kind::IslandPrepared, 0}},
                                                 {{11, 2}, {Kind::IslandPrepared, 15}}};
    for (const auto& [at, picture] : cases) {
        EXPECT_EQ(SectorMap::PictureOf(at, true, Island::Prepared), picture) << at.x << ", " << at.y;
    }
    EXPECT_EQ(SectorMap::GetWaterEffectsByCoords({9, 3}), SectorWaterEffectsData{});
    // GetWaterEffectsByCoords() takes no island flag and follows this global, whereas PictureOf()
    // is told by its second argument. Both have to agree that (9, 3) is open water once the island
    // is off.
    VantrelGlobals::ISLAND_ENABLED = false;
    EXPECT_EQ(SectorMap::PictureOf({9, 3}, false, Island::Unlocked).kind, Kind::Water);
    EXPECT_TRUE(SectorMap::GetWaterEffectsByCoords({9, 3}).waves);
}

TEST_F(GameGroundTest, EveryPieceAndLandmarkIsDrawnAndEverySurfHasAShore) {
    VantrelGlobals::ISLAND_ENABLED = true;
    for (const auto& element : FieldGeneratorConfig::MixedForest().Elements) {
        EXPECT_TRUE(engine::Sprite::Find(element.sprite)) << element.sprite;
    }
    CellRect::Between(5, -6, 11, 33).ForEach([](Cell at) {
        // Landmarks are chosen from the sector's picture, which changes with the island's state,
        // so both states are walked to reach the sprites of each.
        for (const Island state : {Island::Locked, Island::Prepared}) {
            for (const Landmark& landmark : LandmarksIn(at, SectorMap::PictureOf(at, true, state))) {
                EXPECT_TRUE(engine::Sprite::Find(landmark.sprite)) << landmark.sprite;
            }
        }
        for (const SurfClip& clip :
             SurfClip::Along(at, SectorMap::GetWaterEffectsByCoords(at).surfCount.size())) {
            EXPECT_GT(clip.shore.size(), 4) << at.x << ", " << at.y;
        }
    });
}

TEST_F(GameGroundTest, NothingShowsThroughTheGroundInTheFrameOfAJumpOrAZoom) {
    VantrelGlobals::ISLAND_ENABLED = true;
    const engine::Color hole = engine::Color::Hex(0xff00ff);
    // The background is a colour that the ground is not expected to contain, so a pixel close to
    // it in the capture marks a gap between or inside sectors.
    engine::Camera::Main().SetBackground(hole);
    // The first two views share a position and differ only in the last value, which makes a pure
    // zoom; the others are jumps.
    const engine::Vec3 views[]{
        {-4.3f, 30, 180}, {-4.3f, 30, 540}, {48.1f, 3.7f, 431}, {77.7f, 31, 263}, {53, -900, 333}};
    for (const engine::Vec3 view : views) {
        LookAt(view.x, view.y, view.z);
        // No Step() comes between the move and the capture, because a gap that is filled one frame
        // later would otherwise go unnoticed.
        const engine::Pixels pixels = gameEngine.Capture();
        const auto isHole = [](engine::Rgba pixel) { return pixel.r > 200 && pixel.b > 200 && pixel.g < 90; };
        EXPECT_EQ(std::ranges::count_if(pixels.data(), isHole), 0) << view.x << ", " << view.y;
    }
}

TEST_F(GameGroundTest, LandBesideBoughtLandIsForSale) {
    ground->SetSectorUnlocked(0, 0);
    Step();
    EXPECT_FALSE(At(0, 0).Picture().locked);
    EXPECT_TRUE(At(0, 0).GetParticles().empty());
    EXPECT_TRUE(HasPlate(1, 0));
    // The direction points from the sector for sale to the open land: (0, 0) lies at lower x from
    // (1, 0), hence NW, and at higher y from (0, -1), hence SW.
    EXPECT_EQ(At(1, 0).Picture(), (SectorPicture{Kind::Adjacent, Direction::NW}));
    EXPECT_EQ(At(0, -1).Picture(), (SectorPicture{Kind::Adjacent, Direction::SW}));
    // Touching by a corner is not enough to be for sale, and neither is the road column at x = -1,
    // although it shares a side with the open sector.
    EXPECT_FALSE(HasPlate(1, 1));
    EXPECT_FALSE(HasPlate(-1, 0));

    // The middle of sector (5, 4) in cells: 5 * 8 + 4 = 44 and 4 * 8 + 4 = 36.
    LookAt(44, 36);
    ground->SetSectorUnlocked(5, 4);
    Step();
    EXPECT_TRUE(HasPlate(6, 4));
    // A coast sector keeps its own picture while it is for sale; only the plate is added.
    EXPECT_EQ(At(6, 4).Picture().kind, Kind::Coast);
    EXPECT_TRUE(At(1, -1).GetParticles().empty());

    // Coming back must rebuild the plate from the ground's state, with no new unlocking to trigger
    // it.
    LookAt(0, 0);
    EXPECT_TRUE(HasPlate(1, 0));
}

TEST_F(GameGroundTest, ARelockRegrowsTheForestWithTheCameraAtRestAndAFriendSellsNothing) {
    const size_t wild = At(1, 0).GetParticles().size();
    ground->SetSectorUnlocked(1, 0);
    Play(1);

    // The camera is not moved from here on, so the regrowth has to come from the change of state
    // and not from sectors scrolling into view.
    ground->MarkAllSectorsLocked();
    ground->SetCanBuySectors(false);
    ground->SetSectorUnlocked(0, 2);
    Step();
    EXPECT_FALSE(ground->isSectorOpenedAt(1, 0));
    EXPECT_EQ(At(1, 0).GetParticles().size(), wild);
    // (0, 1) lies beside the newly opened (0, 2), so it would show a border and a plate if buying
    // were still allowed. The other two check that nothing remains of the earlier opening of (1,
    // 0).
    for (const Cell at : {Cell{1, 0}, {2, 0}, {0, 1}}) {
        EXPECT_EQ(At(at.x, at.y).Picture(), SectorPicture{});
        EXPECT_FALSE(HasPlate(at.x, at.y));
    }
}

TEST_F(GameGroundTest, AbandonedBuildingsCanBeTappedAndAreShownOnceAndOnlyAtHome) {
    VantrelGlobals::INITIAL_DEFINED_EXTENSIONS = true;
    LookAt(0, 16, 540);
    // The second pass repeats the setup on the same ground; the counts below would double if it
    // added pieces again.
    for (int session = 0; session < 2; ++session) {
        ground->InitializeForestTrails(*field);
        Play(0.2f);
    }
    EXPECT_EQ(At(0, 3).node().GetAllBelow<GroundParticleConnectable>().size(), 4);

    // The first has a flat picture, the second a template.
    for (const auto& [at, id] : {std::pair{Cell{1, 3}, "market_l1"}, {{-4, 2}, "sandpit"}}) {
        const auto pieces = At(at.x, at.y).node().GetAllBelow<GroundParticleLibraryObject>();
        ASSERT_EQ(pieces.size(), 1) << id;
        const GroundParticleLibraryObject& piece = *pieces.front();
        EXPECT_EQ(piece.Id(), id);
        // The middle of the building's footprint, in cells of the whole map. Sector (1, 3) starts
        // at (8, 24), to which the piece's place inside the sector and half its size are added.
        const Vec2 middle = IsoMath::ToVector2(at * 8 + piece.PositionOnGround()) +
                            Vec2(piece.IsoSizeX(), piece.IsoSizeY()) / 2.0f;
        const auto* collider = piece.node().GetBelow<engine::Collider>();
        EXPECT_TRUE(collider->Contains(Vec2(IsoMath::ToWorld(middle.x, middle.y)))) << id;
        // A tap reaches the piece through the bridge on the collider's own node, so the bridge has
        // to name this very piece.
        EXPECT_EQ(collider->node().Get<InputEventBridge>()->gpObject.get(), &piece);
    }

    // The market covers the plate's cell, and must not hide it.
    ground->SetSectorUnlocked(1, 2);
    Step();
    const engine::Node* plate = At(1, 3).node().FindByName("forest/for_sale");
    ASSERT_TRUE(plate);
    const auto& market = *At(1, 3).node().GetBelow<GroundParticleLibraryObject>();
    // A smaller z is drawn in front. The plate must also stand beyond the market's far edge along
    // y, so that the two do not overlap on the ground.
    EXPECT_LT(plate->localPosition().z, market.node().localPosition().z);
    EXPECT_GT(IsoMath::ToIso({Vec2(plate->localPosition()), 0.0f}).y,
              market.ColumnIndex() + market.IsoSizeY());

    // Showing another field stands for a visit. The sectors are relocked so that they are filled
    // again, this time without the home field's buildings.
    host->visited = std::make_shared<GameField>();
    ground->MarkAllSectorsLocked();
    Step();
    EXPECT_FALSE(At(1, 3).node().GetBelow<GroundParticleLibraryObject>());
}

TEST_F(GameGroundTest, TheIslandFollowsItsState) {
    VantrelGlobals::ISLAND_ENABLED = true;
    LookAt(78, 31);
    // This has to hold first, or the same search after unlocking would prove nothing. Which of the
    // two grows here is left open.
    EXPECT_TRUE(At(9, 4).node().FindByName("forest/bush") || At(9, 4).node().FindByName("landmarks/palm"));
    ground->SetIslandState(Island::Unlocked);
    Step();
    EXPECT_EQ(At(9, 4).Picture().kind, Kind::IslandUnlocked);
    EXPECT_FALSE(At(9, 4).node().FindByName("forest/bush") || At(9, 4).node().FindByName("landmarks/palm"));
}

TEST_F(GameGroundTest, OnlyTheLastCertificateOpensTheIslandForBuilding) {
    VantrelGlobals::ISLAND_ENABLED = true;
    TagCheckers& areas = field->taggedSectors();
    // This reference is used until the end of the test, so it has to stay valid while other masks
    // are looked up or created.
    TagCheckerMask& blocked = areas.getOrCreateCheckerMask(TagCheckers::TAG_BLOCKED);
    blocked.addRectangleArea(70, 21, 87, 39);
    field->TryToUnlockIsland("item_island_certificate_2");
    EXPECT_EQ(ground->IslandState(), Island::Prepared);
    // The second certificate changes only the look. The 14 by 13 block from (73, 25) ends at (86,
    // 37), the helipad cell that the third one frees below.
    EXPECT_TRUE(blocked.isRectInside(73, 25, 14, 13));

    field->TryToUnlockIsland("item_island_certificate_3");
    EXPECT_EQ(ground->IslandState(), Island::Unlocked);
    for (const auto& [tag, cell] : std::map<std::string, Cell>{
             {"island", {73, 25}}, {"helipad", {86, 37}}, {"island_a", {70, 32}}, {"island_b", {78, 21}}}) {
        EXPECT_TRUE(areas.getOrCreateCheckerMask(tag).isRectInside(cell.x, cell.y, 1, 1)) << tag;
        EXPECT_FALSE(blocked.isRectInside(cell.x, cell.y, 1, 1)) << tag;
    }
    EXPECT_NE(areas.getSectorByTag(TagCheckers::TAG_COAST_E), nullptr);
}

TEST_F(GameGroundTest, AllSurfKeepsToOneBeatAndObeysTheWavesSwitch) {
    constexpr float kBeat = WaterEffects::surfAnimationPeriod;
    // Pointwise compares size and order as well as values, and it keeps its own copy of the list,
    // so the matcher may outlive the parameter.
    const auto near = [](std::vector<float> times) {
        return testing::Pointwise(testing::FloatNear(0.06f), times);
    };
    Play(1);
    LookAt(52, 60);
    // The surf came into view only now but shows the time since the start, so it follows a shared
    // clock. Its three clips run one beat apart.
    EXPECT_THAT(SurfTimes(6, 7), near({2 * kBeat + 1, kBeat + 1, 1}));
    // The waves are already on, so this call must not restart the clips.
    ground->SetVisibleWaterEffects(true);
    Play(kBeat);
    // After one more beat the first clip, at 2 * kBeat + 1, reaches 3 * kBeat + 1 and wraps to 1,
    // since a round lasts three beats.
    EXPECT_THAT(SurfTimes(6, 7), near({1, 2 * kBeat + 1, kBeat + 1}));

    ground->SetVisibleWaterEffects(false);
    EXPECT_FALSE(ViewPreferences::wavesState());
    EXPECT_TRUE(SurfTimes(6, 7).empty());
    LookAt(52, 160);
    // The sector scrolled in while the waves were off, so the switch must also reach sectors that
    // are filled later. The waves node itself exists and is merely inactive.
    EXPECT_FALSE(WaterEffects::FindWavesAtSector(At(7, 20))->activeSelf());

    ground->SetVisibleWaterEffects(true);
    EXPECT_TRUE(WaterEffects::FindWavesAtSector(At(7, 20))->activeSelf());
    EXPECT_EQ(SurfTimes(6, 20).size(), 3);
    EXPECT_TRUE(SurfTimes(6, 7).empty());
}

} // namespace
} // namespace brumvale
