/*
 * Checks the moving extras of the field: roaming animals, ship wakes, snow, bent banners and
 * animators that stop by themselves. Most tests run in a full field scene, let time pass with
 * Wait() or Step(), and then look at what is alive, where it is and whether nodes were reused.
 * Reuse is proved by comparing node counts before and after a refill. The direction table is plain
 * arithmetic and needs no scene.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/roads/field_vehicle.h"
#include "fieldview/life/animated_sprites.h"
#include "fieldview/life/units_manager.h"
#include "fieldview/life/water_transport_trail.h"
#include "fieldview/plane/flag_bender.h"
#include "fieldview/weather/snowfall.h"
#include "support/field_scene_test.h"

#include <set>

namespace brumvale {
namespace {

using LifeTest = FieldSceneTest;

TEST(UnitDirectionTest, AnglesAndNeighbours) {
    // Each direction spans 45 degrees, and exact halves go to the even step: 22.5 / 45 = 0.5 gives
    // step 0, se, while 67.5 / 45 = 1.5 gives step 2, sw. Steps wrap at eight, so 337.5 / 45 = 7.5
    // becomes 8 and is se again, and -90 is step -2, the same as 6, ne.
    const std::pair<float, std::string_view> cases[] = {{22.5f, "se"},  {23, "ss"},    {67.5f, "sw"},
                                                        {202.5f, "nw"}, {-90, "ne"},   {720, "se"},
                                                        {-23, "ee"},    {337.5f, "se"}};
    for (const auto& [degrees, name] : cases) {
        EXPECT_EQ(UnitDirection::GetDirectionByAngle(degrees)->name, name) << degrees;
    }
    EXPECT_EQ(UnitDirection::GetDirectionByCoord(-3, 5)->name, "ww");
    EXPECT_EQ(UnitDirection::GetDirectionByCoord(0, 0), nullptr);
    // The direction itself comes first, followed by its neighbours on both sides.
    EXPECT_EQ(UnitDirection::GetCloseDirections(UnitDirection::NW),
              (std::array{UnitDirection::NW, UnitDirection::NN, UnitDirection::WW}));
}

TEST_F(LifeTest, AnimalsRoamOnlyFreeWildCellsAndAreReused) {
    ShowStartingFarm();
    UnitsManager& animals = *scene.root().GetBelow<UnitsManager>();
    ASSERT_FALSE(animals.units().empty());
    std::set<std::pair<const BaseUnit*, Cell>> visited;
    for (int second = 0; second < 20; ++second) {
        for (const auto& unit : animals.units()) {
            visited.emplace(unit.get(), unit->PositionIso());
            EXPECT_TRUE(animals.CheckAnimalCanWalk(unit->PositionIso()));
            EXPECT_TRUE(unit->Model().node().Get<engine::SpriteView>()->sprite());
            // The heading is compared only once a turn is finished, and an angle of 0 is left out
            // of the check.
            if (!unit->Model().IsRotating() && unit->Model().currentAngle() != 0.0f) {
                EXPECT_EQ(unit->Model().heading(), unit->Model().direction().value);
            }
        }
        Wait(1);
    }
    // Pairs of animal and cell are collected, so for an unchanged herd more pairs than animals
    // means that at least one has moved.
    EXPECT_GT(visited.size(), animals.units().size());

    const BaseUnit& first = *animals.units().front();
    // Rounding down matters for negative cells: with 8 cells to a sector, -3 / 8 = -0.375 belongs
    // to sector -1, while cutting off the fraction would give 0.
    const Cell sector = IsoMath::Floor(IsoMath::ToVector2(first.PositionIso()) / float{IsoMath::SectorSize});
    animals.ClearSectorFromAnimals(sector.x, sector.y);
    EXPECT_FALSE(first.Model().node().activeInHierarchy());
    EXPECT_FALSE(first.HasAction());

    // Bodies are counted with inactive ones included, so the equal count after the refill shows
    // that the cleared animals were used again.
    const std::size_t bodies = animals.node().GetAllBelow<UnitTemplate>().size();
    animals.Clear();
    animals.CreateAnimalsAt(*ground->GetSector(sector));
    EXPECT_EQ(animals.units().size(), 2u);
    EXPECT_EQ(animals.node().GetAllBelow<UnitTemplate>().size(), bodies);
}

struct YachtSprite : FieldVehicleSprite {
    int direction() const override { return Direction::SE; }
    void setHighlighted(bool) override {}
    void OnAddedToRoad() override {}
};

// The least a vehicle needs in order to leave a wake. The sprite is shared with the field's
// container, so resetting the yacht need not take the sprite away with it.
struct Yacht : FieldVehicle {
    std::string_view ModelId() const override { return "blue_yacht"; }
    FieldVehicleSpritePtr FieldSprite() override { return sprite; }

    std::shared_ptr<YachtSprite> sprite = std::make_shared<YachtSprite>();
};

TEST_F(LifeTest, AWakeEndsWhenItsShipFadesOutOrIsGone) {
    for (const bool sinks : {false, true}) {
        auto yacht = std::make_shared<Yacht>();
        field->containerAir()->addChild(yacht->sprite);
        yacht->sprite->setGlobalPoint({100, 50});
        // The handle becomes empty when its trail is destroyed, which lets the last check run
        // without touching a dead object.
        const engine::Handle trail(&WaterTransportTrail::Create(engine::Node::Create("Wakes")));
        trail->InitializeWithVehicle(yacht);
        Wait(1);
        EXPECT_EQ(engine::Vec2(trail->node().worldPosition()), engine::Vec2(58, 32));
        EXPECT_GT(trail->node().Get<engine::ParticleEmitter>()->particleCount(), 0);

        // Half transparent already counts as faded out. Resetting the yacht ends the wake only if
        // the trail does not keep its ship alive.
        sinks ? yacht.reset() : yacht->sprite->setAlpha(0.5);
        Step();
        EXPECT_FALSE(trail->HasActiveTarget());
        // The target is lost within a frame, but the trail stays for a while before it removes
        // itself.
        Wait(3);
        EXPECT_FALSE(trail);
    }
}

TEST_F(LifeTest, SnowFillsUpAndReusesItsFlakes) {
    const auto snow = host->view->addChild(std::make_shared<Snowfall>());
    snow->init(2560, 1440);
    // Switched while its action is still waiting for the table.
    for (const bool enabled : {true, false, true}) {
        snow->setIsAnimationEnabled(enabled);
    }
    Wait(4);
    ASSERT_GE(snow->snowflakes().size(), 48u);

    const Snowflake& flake = *snow->snowflakes().front();
    const double x = flake.x();
    const double down = flake.down();
    // No frame passes between reading the flake and checking it, so its own fall does not enter
    // the numbers. Snow moves against the scroll: x - 10 and down + 4.
    snow->scroll(10, -4);
    EXPECT_NEAR(flake.x(), x - 10, 0.01);
    EXPECT_NEAR(flake.down(), down + 4, 0.01);

    snow->setIsAnimationEnabled(false);
    EXPECT_TRUE(snow->snowflakes().empty());
    snow->setIsAnimationEnabled(true);
    Wait(4);
    EXPECT_GE(snow->snowflakes().size(), 48u);
    // The flakes of the first run remain as children, so a second run that made new ones would
    // exceed the maximum.
    EXPECT_EQ(snow->numChildren(), Snowfall::MAX_SNOWFLACKES);
}

TEST_F(LifeTest, ABannerBendsAlongEitherOfItsStillAxes) {
    using Axis = FlagBender::BendAxis;
    for (const auto& [axis, along] : {std::pair{Axis::Y, engine::Vec3(0, 0, 1)}, {Axis::Z, {1, 0, 0}}}) {
        // A strip 100 long, centred on the origin and lying along the axis that this bend leaves
        // still.
        FlagBender bender({along * -50.0f, along * 50.0f});
        bender.axis = axis;
        bender.Bend();
        // Each end has turned by a quarter of the 90 degrees.
        EXPECT_NEAR(bender.vertices().back().y, -19.134f, 0.01f);
        // Multiplying by the axis keeps only the part along it. An end 50 from the middle, turned
        // by 22.5 degrees, drops by 50 * sin = 19.134 and reaches 50 * cos = 46.194.
        EXPECT_NEAR(engine::Length(bender.vertices().back() * along), 46.194f, 0.01f);
    }
}

TEST_F(LifeTest, AnAnimatorIsSwitchedOffOnLeavingAMarkedState) {
    using engine::anim::State;
    engine::Animator& animator = engine::anim::Animate(
        engine::Node::Create("Puff"),
        {State("Pop").Lasting(0.2f).Initial().Then("Rest").OnExit(AnimatorDisabler()), State("Rest")});
    Wait(0.1f);
    EXPECT_TRUE(animator.enabled());
    // 0.1 + 0.2 = 0.3 seconds is past the 0.2 that Pop lasts, so the exit action has run.
    Wait(0.2f);
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(animator.controller());
}

} // namespace
} // namespace brumvale
