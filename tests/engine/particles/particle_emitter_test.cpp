/*
 * Checks how many particles an emitter holds, where they are and how they are drawn. Each test
 * builds its emitters from settings, lets time pass or emits by hand, and then reads the particle
 * list or pixels of the drawn frame. Counts are exact where rate and bursts decide them, and have
 * a tolerance where chance or the moment within a cycle plays a part.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/render_test.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"

namespace brumvale::engine {
namespace {

class ParticleEmitterTest : public RenderTest {
protected:
    static ParticleEmitter& Make(ParticleSettings settings) {
        return Node::Create("Particles").Add<ParticleEmitter>(std::move(settings));
    }

    // The emitter does the conversion because a stored position is relative to the node unless the
    // particles live in world space. There must be at least one particle, as front() of an empty
    // list is undefined.
    static Vec2 FirstPosition(const ParticleEmitter& emitter) {
        return emitter.WorldPositionOf(emitter.particles().front());
    }
};

TEST_F(ParticleEmitterTest, RateAndBurstsGiveTheSameCountAtAnyFrameLength) {
    // All three lengths are exact in binary and divide 2.5, so the clock adds up without rounding.
    // The longest puts two and a half cycles into a single step.
    for (const float frame : {0.0625f, 0.5f, 2.5f}) {
        const ParticleSettings once{.rate = 8, .bursts = {{5}, {100, 0.75f}}, .life = 100};
        ParticleSettings looping = once;
        looping.loop = true;
        ParticleSettings capped = looping;
        capped.maxParticles = 20;
        const std::array emitters{&Make(once), &Make(looping), &Make(capped)};
        for (float time = 0; time < 2.5f; time += frame) {
            scene.Step(frame);
        }
        // One cycle gives 8 from the rate, 5 from the first burst and 100 from the second. The
        // looping emitter adds half a cycle to two whole ones: 4 from the rate and 5 from the
        // burst at its start, with the burst at 0.75 not yet due. A life of 100 keeps deaths out
        // of the count.
        EXPECT_EQ(emitters[0]->particleCount(), 113) << frame;
        EXPECT_EQ(emitters[1]->particleCount(), 113 * 2 + 9) << frame;
        EXPECT_EQ(emitters[2]->particleCount(), 20) << frame;
    }
}

TEST_F(ParticleEmitterTest, ARocketFliesFallsAndReportsWhereItDied) {
    ParticleEmitter& rocket =
        Make({.autoPlay = false, .life = 2, .speed = 100, .direction = 0, .gravity = {0, -50}});
    ParticleEmitter& sparks = Make({.autoPlay = false});
    rocket.node().SetLocalPosition(Vec2(10, 20));
    // The place of death is given in world units, so a scaled emitter shows whether EmitAt
    // converts it to its own space.
    sparks.node().SetLocalScale(2.0f);
    rocket.ParticleDied.Add([&](Vec2 place) { sparks.EmitAt(place, 3); });
    rocket.Emit(1);
    Wait(2.1f);

    EXPECT_EQ(rocket.particleCount(), 0);
    ASSERT_EQ(sparks.particleCount(), 3);
    // In 2 seconds the rocket covers 100 * 2 = 200 to the right and falls 50 * 2 * 2 / 2 = 100.
    // From (10, 20) that ends at (210, -80).
    EXPECT_LT(Length(FirstPosition(sparks) - Vec2(210, -80)), 4.0f);
    EXPECT_TRUE(sparks.WorldBounds().Contains(FirstPosition(sparks)));
}

TEST_F(ParticleEmitterTest, OnlyWorldSpaceParticlesStayBehind) {
    for (const bool worldSpace : {false, true}) {
        ParticleEmitter& emitter = Make({.worldSpace = worldSpace});
        emitter.Emit(1);
        // No time passes after the emission, so only the move of the node can change the position.
        emitter.node().SetLocalPosition(Vec2(70, 0));
        EXPECT_EQ(FirstPosition(emitter).x, worldSpace ? 0.0f : 70.0f);
    }
}

TEST_F(ParticleEmitterTest, ParticlesAreBornInsideTheShapeAndTheMask) {
    ParticleEmitter& emitter = Make(
        {.shape = EmitShape::Diamond, .area = {200, 100}, .mask = [](Vec2 point) { return point.x > 0; }});
    emitter.Emit(200);
    // The mask lets through half of the diamond and refused points are not tried again, so about
    // 100 of the 200 remain. The wide tolerance allows for chance.
    EXPECT_NEAR(emitter.particleCount(), 100, 30);
    for (const auto& particle : emitter.particles()) {
        EXPECT_GT(particle.position.x, 0.0f);
        // The area gives full widths, so the half axes are 100 and 50. A point such as (50, 25)
        // lies on the edge, 0.5 + 0.5 = 1, and the small excess allows for rounding.
        EXPECT_LE(particle.position.x / 100 + std::abs(particle.position.y) / 50, 1.001f);
    }
}

TEST_F(ParticleEmitterTest, ATrailLivesOutAndAPooledEffectStartsAfresh) {
    ParticleEmitter& emitter = Make({.loop = true, .prewarm = true, .rate = 20});
    Step();
    // Prewarming fills the emitter as if it had been running: 20 a second, each living one second,
    // makes about 20 in the first frame.
    EXPECT_NEAR(emitter.particleCount(), 20, 3);
    emitter.node().SetActive(false);
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.node().SetActive(true);
    Step();

    emitter.SetEmitting(false);
    Wait(0.5f);
    // Half of a full set is left after half a lifetime. This also shows that switching the node on
    // again prewarmed it, since a single frame alone would have given far fewer.
    EXPECT_NEAR(emitter.particleCount(), 10, 3);
    Wait(0.6f);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, TheyAreDrawnInTheWorldEvenWhenTheirEmitterIsOutOfSight) {
    ParticleEmitter& emitter = Make({.sprites = {Square(kRed), Square(kGreen)},
                                     .flipbook = true,
                                     .bursts = {{1}},
                                     .speed = 1000,
                                     .direction = 0,
                                     .size = 2});
    emitter.node().SetLocalPosition(Vec2(-560, 40));
    Step();
    EXPECT_EQ(At(55, 55), kBlack);
    // At 1000 a second the particle travels 600, from -560 to about 40, while its emitter stays
    // out of view. By then the flipbook has moved on from red to the second picture.
    scene.Step(0.6f);
    EXPECT_EQ(At(55, 55), kGreen);
}

TEST_F(ParticleEmitterTest, OnTheInterfaceTheyScaleWithTheCanvasAndFadeWithTheirGroup) {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>().SetReferenceSize(Vec2(kSide / 2));
    canvas.Add<Group>().SetAlpha(0.5f);
    Node& sparks = canvas.AddChild("Sparks");
    sparks.SetLocalPosition(Vec2(10, 0));
    sparks.Add<ParticleEmitter>(
        ParticleSettings{.bursts = {{1}}, .worldSpace = true, .size = 10, .onInterface = true});
    Step();

    // The canvas is drawn at twice its reference size, so an offset of 10 becomes 20 pixels and a
    // size of 10 becomes 20. White at half alpha over black gives 128. An unscaled particle would
    // miss this pixel and cover the black one below.
    EXPECT_THAT(At(78, 58), IsAbout(128, 128, 128));
    EXPECT_EQ(At(58, 50), kBlack);
}

} // namespace
} // namespace brumvale::engine
