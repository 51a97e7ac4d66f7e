#include "fieldview/effects/fireworks_show_trigger.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "fieldview/effects/effect_parts.h"

namespace brumvale {
namespace {

using namespace effect_parts;
using engine::Ease;
using engine::Node;
using engine::ParticleEmitter;
using engine::SortLayer;
using engine::Vec2;
using Show = FireworksShowTrigger;

constexpr float kShowSeconds = 11.0f;
constexpr int kSparksInBurst = 70;

constexpr std::pair<float, void (Show::*)()> kProgramme[] = {
    {0.6f, &Show::EmitInnerPair},       {1.4f, &Show::EmitMiddlePair},      {2.2f, &Show::EmitOuterPair},
    {3.2f, &Show::EmitLeftHorizontal},  {3.6f, &Show::EmitRightHorizontal}, {4.4f, &Show::EmitOuterPair},
    {4.9f, &Show::EmitMiddlePair},      {5.4f, &Show::EmitInnerPair},       {6.4f, &Show::EmitLeftHorizontal},
    {6.4f, &Show::EmitRightHorizontal}, {7.2f, &Show::EmitInnerPair},       {7.3f, &Show::EmitMiddlePair},
    {7.4f, &Show::EmitOuterPair},
};

ParticleEmitter& AddSparks(Node& show) {
    return AddParticles(show, "Sparks",
                        {.sprites = {Picture("ember"), Picture("spark")},
                         .autoPlay = false,
                         .maxParticles = 900,
                         .life = {1.1f, 1.7f},
                         .speed = {150, 400},
                         .gravity = {0, -70},
                         .drag = 2.6f,
                         .spin = {-200, 200},
                         .size = {0.9f, 1.4f},
                         .sizeOverLife = {{0, 1.2f}, {1, 0.3f, Ease::In}},
                         .sortLayer = SortLayer::Default});
}

/// `x` is from the middle of the show, and `lean` in degrees from upright, both to the right.
ParticleEmitter& AddLauncher(Node& show, ParticleEmitter& sparks, float x, float lean, float speed) {
    constexpr float kUp = 90.0f;
    constexpr float kScatter = 4.0f;
    ParticleEmitter& launcher = AddParticles(show, "Launcher",
                                             {.sprites = {Picture("rocket")},
                                              .autoPlay = false,
                                              .life = {0.85f, 1.05f},
                                              .speed = speed,
                                              .direction = {kUp - lean - kScatter, kUp - lean + kScatter},
                                              .gravity = {0, -330},
                                              .faceMotion = true,
                                              .alphaOverLife = 1.0f,
                                              .sortLayer = SortLayer::Default});
    launcher.node().SetLocalPosition(Vec2(x, 0.0f));
    launcher.ParticleDied.Add({&sparks, [&sparks](Vec2 point) {
                                   const std::vector<engine::Color> colors = PartyColors();
                                   const auto color = colors[engine::RandomRange(0, int(colors.size()))];
                                   sparks.settings().colors = {color, color, color, kPaleGold};
                                   sparks.EmitAt(point, kSparksInBurst);
                               }});
    return launcher;
}

void Fire(const Show::Launcher& launcher) {
    if (launcher) {
        launcher->Emit(1);
    }
}

} // namespace

void FireworksShowTrigger::OnCreate() {
    ParticleEmitter& sparks = AddSparks(node());
    OuterWideLeft = AddLauncher(node(), sparks, -140, -24, 480);
    OuterWideRight = AddLauncher(node(), sparks, 140, 24, 480);
    MiddleWideLeft = AddLauncher(node(), sparks, -90, -14, 530);
    MiddleWideRight = AddLauncher(node(), sparks, 90, 14, 530);
    InnerWideLeft = AddLauncher(node(), sparks, -40, -5, 570);
    InnerWideRight = AddLauncher(node(), sparks, 40, 5, 570);
    LeftHorizontal = AddLauncher(node(), sparks, -60, -48, 560);
    RightHorizontal = AddLauncher(node(), sparks, 60, 48, 560);

    engine::AnimationClip show("Show");
    for (const auto& [seconds, fire] : kProgramme) {
        show.At(seconds, {this, fire});
    }
    engine::anim::Animate(node(), {show.At(kShowSeconds, {this, &Show::ShowFinished}).Initial()});
}

void FireworksShowTrigger::SetSortingOrder(int order) {
    for (engine::Drawable* drawable : node().GetAllBelow<engine::Drawable>()) {
        drawable->SetSortOrder(order);
    }
}

void FireworksShowTrigger::EmitOuterPair() {
    Fire(OuterWideLeft);
    Fire(OuterWideRight);
}

void FireworksShowTrigger::EmitMiddlePair() {
    Fire(MiddleWideLeft);
    Fire(MiddleWideRight);
}

void FireworksShowTrigger::EmitInnerPair() {
    Fire(InnerWideLeft);
    Fire(InnerWideRight);
}

void FireworksShowTrigger::EmitLeftHorizontal() {
    Fire(LeftHorizontal);
}

void FireworksShowTrigger::EmitRightHorizontal() {
    Fire(RightHorizontal);
}

void FireworksShowTrigger::ShowFinished() {
    node().Destroy();
}

} // namespace brumvale
