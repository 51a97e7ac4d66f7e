/*
 * Checks that a forest is planted, thinned, cleared and replanted in a repeatable way. Generator()
 * and Sector() build a FieldGenerator and a GameGroundSector on bare nodes, so a test needs no map
 * around them. The generator fills the 8 by 8 cells of a sector, and the result is read back
 * through GetParticles(), either as text by Describe() or as counts per band by CountBy(). Many
 * expected counts rest on the fixed random sequence, so drawing numbers in another order can shift
 * them.
 */
#include "fieldview/forest/field_generator.h"

#include "fieldview/ground/game_ground_sector.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

using engine::Node;
using testing::ElementsAre;

class FieldGeneratorTest : public EngineTest {
protected:
    static FieldGenerator& Generator(float density,
                                     std::vector<FieldGeneratorConfig::FieldParticleEntry> elements) {
        return Node::Create("generator")
            .Add<FieldGenerator>(FieldGeneratorConfig{density, std::move(elements)});
    }

    static GameGroundSector& Sector(Cell at) { return Node::Create("sector").Add<GameGroundSector>(at); }

    // Names and positions are listed in the sector's own order, so comparing two lists also
    // compares the order in which the pieces were planted.
    static std::vector<std::string> Describe(const GameGroundSector& sector) {
        std::vector<std::string> pieces;
        for (const GroundParticle* piece : sector.GetParticles()) {
            const engine::Vec3 at = piece->node().localPosition();
            pieces.push_back(fmt::format("{} {} {} {}", piece->node().name(), at.x, at.y, at.z));
        }
        return pieces;
    }

    // Bands from 8 upward are dropped, because a distance summed over both axes can reach 14 while
    // the expected lists hold only the nearest eight.
    template <class Band>
    static std::vector<int> CountBy(const GameGroundSector& sector, Band bandOf) {
        std::vector<int> counts(8);
        for (const GroundParticle* piece : sector.GetParticles()) {
            if (const int band = bandOf(piece->RowIndex(), piece->ColumnIndex()); band < 8) {
                ++counts[band];
            }
        }
        return counts;
    }
};

TEST_F(FieldGeneratorTest, TheRandomSequenceIsFixed) {
    FieldGenerator::RandomGenerator random;
    random.Initialize(555500);
    EXPECT_FLOAT_EQ(random.NextFloat(), 0.48615956f);
}

TEST_F(FieldGeneratorTest, ASectorGrowsTheSameForestEachTimeFromThePiecesItGaveBack) {
    FieldGenerator& generator = Generator(0.3f, {{"oak", 3, 1.0f}, {"bush", 1, 0.5f}});
    GameGroundSector& sector = Sector({-90, -40});
    GameGroundSector& coast = Sector({6, 4});
    generator.AddParticlesToField(sector, false);
    generator.AddParticlesToField(coast, true);
    // A density of 0.3 gives 20 pieces on 64 cells, where 0.3 * 64 = 19.2. The coast plants only
    // rows 0 to 3, so it gets 10, where 0.3 * 32 = 9.6.
    EXPECT_EQ(sector.GetParticles().size(), 20);
    EXPECT_EQ(coast.GetParticles().size(), 10);
    EXPECT_THAT(coast.GetParticles(),
                testing::Each(testing::Property(&GroundParticle::RowIndex, testing::Lt(4))));

    const auto forest = Describe(sector);
    const int nodes = scene.CountNodes();
    generator.ClearParticlesFromGround(sector);
    EXPECT_EQ(sector.node().childCount(), 0);
    generator.AddParticlesToField(sector, false);
    EXPECT_EQ(Describe(sector), forest);
    // An unchanged node count shows that the second planting took back the returned pieces instead
    // of creating more.
    EXPECT_EQ(scene.CountNodes(), nodes);
}

TEST_F(FieldGeneratorTest, TheForestThinsOutTowardTheOpenedSideOrCorner) {
    FieldGenerator& full = Generator(1.0f, {{"bush", 1, 1.0f}});
    FieldGenerator& trimmer = Generator(0.5f, {{"bush", 1, 1.0f}});
    for (const Cell step : {Cell{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        GameGroundSector& sector = Sector({2, 3});
        full.AddParticlesToField(sector, false);
        trimmer.TrimParticles(sector, step.x, step.y);
        // A step of 1 measures from index 7, a step of -1 from index 0, and a step of 0 drops the
        // axis. Side bands have 8 cells each, while corner band n has n + 1, so band 7 keeps 8 of
        // 8 at a side but 4 of 8 at a corner.
        const auto distance = [](int toward, int at) { return toward < 0 ? at : toward * (7 - at); };
        const auto counts =
            CountBy(sector, [&](int x, int y) { return distance(step.x, x) + distance(step.y, y); });
        EXPECT_EQ(counts, (step.x * step.y == 0 ? std::vector{0, 0, 1, 2, 3, 4, 6, 8}
                                                : std::vector{0, 0, 0, 1, 1, 2, 3, 4}))
            << step.x << ", " << step.y;
    }
}

TEST_F(FieldGeneratorTest, TallPiecesKeepOffTheRoadsideAndTheTrails) {
    FieldGenerator& generator = Generator(1.0f, {{"fir", 4, 1.0f}});
    GameGroundSector& sector = Sector({0, 0});
    generator.AddParticlesToField(sector, false);
    generator.ClearParticlesNearRoad(sector, FieldTrimmer::Side::Top);
    generator.ClearParticlesForAbandonedRoad(sector, std::vector<Cell>{{7, 0}, {7, 1}});
    // Each row starts with 8 firs. The roadside takes rows 0 and 1 whole and three firs of row 2,
    // and the two trail cells leave 6 in row 7.
    EXPECT_THAT(CountBy(sector, [](int x, int) { return x; }), ElementsAre(0, 0, 5, 8, 8, 8, 8, 6));
}

TEST_F(FieldGeneratorTest, APlateClearsItsPlaceOfAllButPermanentPiecesAndIsNeverDoubled) {
    // The plate counts as a piece: 64 - 4 + 1 = 61 when four pieces make way for it, and 64 + 1 =
    // 65 when permanent ones stay. The second call must change neither number.
    for (const auto& [height, left] : {std::pair{2, 61}, {GroundParticle::kPermanent, 65}}) {
        FieldGenerator& generator = Generator(1.0f, {{"piece", height, 1.0f}});
        GameGroundSector& sector = Sector({0, 0});
        generator.AddParticlesToField(sector, false);
        generator.AddForSalePlate(sector);
        generator.AddForSalePlate(sector);
        EXPECT_EQ(std::ssize(sector.GetParticles()), left);
    }
}

} // namespace
} // namespace brumvale
