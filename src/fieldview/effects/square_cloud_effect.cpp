/*
 * Covers the interface with a fader and drifting puffs and then clears it, one step a frame.
 * Initialize starts the cover; at its end the clouds go back to their cache, the first callback
 * runs, and the fader is counted down to the second one. Both phases share _counterCommon, which
 * goes up in the first and down in the other. OnCreate has to come before, since it makes the
 * fader and the cache.
 */
#include "fieldview/effects/square_cloud_effect.h"

#include "content/globals/game_constants.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr int kFrameRate = GameConstants::FRAME_RATE;
constexpr int FramesPerCloud = 2;
constexpr float BaseSpeed = 5.0f;
constexpr float kSpeedKept = 0.98f;
constexpr Vec2 kPuffSize{96.0f, 52.0f};
constexpr float kLargestScale = 6.0f;
constexpr float kLastScaleShare = 0.1f;
constexpr float kFaintestAlpha = 0.1f;

float SmoothStep(float from, float to, float t) {
    t = engine::Clamp01(t);
    return engine::Lerp(from, to, t * t * (3 - 2 * t));
}

} // namespace

void CloudEffectParticle::OnCreate() {
    node().Add<engine::Image>(engine::Sprite::Find("Sprites/ParticleCloud")).widget().SetSize(kPuffSize);
}

void CloudEffectParticle::SetAlpha(float alpha) {
    node().Get<engine::Image>()->SetAlpha(alpha);
}

void SquareCloudEffect::OnCreate() {
    engine::Widget::Of(node()).Stretch().SetIgnoreLayout();
    _fader = node().AddChild("Fader").Add<engine::Image>(engine::Color{}.WithAlpha(0));
    _fader->widget().Stretch();
    _cache.emplace(&CreateCacheContainer(node()));
}

void SquareCloudEffect::Initialize(engine::Callback onPhase1Complete, engine::Callback onPhase2Complete) {
    // Read once: the clouds are placed and faded by the size that the widget has now.
    _rect = engine::Widget::Of(node()).rect();
    _counterCommon = 0;
    _phase = AnimPhase::FadeIn;
    _onPhase1Complete = std::move(onPhase1Complete);
    _onPhase2Complete = std::move(onPhase2Complete);
}

void SquareCloudEffect::OnFrame() {
    if (_phase == AnimPhase::FadeIn) {
        Cover();
    } else if (_phase == AnimPhase::FadeOut) {
        Uncover();
    }
}

void SquareCloudEffect::Cover() {
    // Clamped, because the phase runs on after the fader is opaque.
    _fader->SetAlpha(engine::Clamp01(float(++_counterCommon) / float(FadeOutTime * kFrameRate)));
    // The count is 1 again at the end of a frame with a new puff, so one comes every second frame.
    if (_counter >= FramesPerCloud) {
        SpawnCloud();
        _counter = 0;
    }
    ++_counter;
    for (CloudEffectParticle* cloud : _cache->ActiveItems()) {
        MoveCloud(*cloud);
    }
    // The division gives whole seconds: with FadeOutTime at 3 this first holds after four of them,
    // so the cover stays opaque for about a second before the callback.
    if (_counterCommon / kFrameRate > FadeOutTime) {
        _phase = AnimPhase::FadeOut;
        // Uncover counts down from here, so the fader starts back from nearly opaque.
        _counterCommon = FadeInTime * kFrameRate;
        _cache->ReturnToCacheAll();
        _onPhase1Complete();
    }
}

void SquareCloudEffect::Uncover() {
    _fader->SetAlpha(float(--_counterCommon) / float(FadeInTime * kFrameRate));
    if (_counterCommon <= 0) {
        _phase = AnimPhase::Idle;
        _onPhase2Complete();
    }
}

void SquareCloudEffect::SpawnCloud() {
    CloudEffectParticle& cloud = _cache->GetFromCache();
    const Vec2 position{engine::RandomRange(_rect.min.x, _rect.max.x),
                        engine::RandomRange(_rect.min.y, _rect.max.y)};
    cloud.node().SetParent(&node());
    // Laid out at once, because MoveCloud reads the position in this same frame.
    engine::Widget::Of(cloud.node()).SetOffset(position).LayOutNow();
    cloud.Velocity = engine::Normalized(_rect.center() - position) * BaseSpeed;
    cloud.lifetime = 0;
    cloud.baseScale = kLargestScale * engine::RandomValue();
}

void SquareCloudEffect::MoveCloud(CloudEffectParticle& cloud) {
    engine::Node& puff = cloud.node();
    puff.SetWorldPosition(Vec2(puff.worldPosition()) + cloud.Velocity);
    // The steps shrink by 2% a frame, so a cloud travels less than 5 / (1 - 0.98) = 250 in all.
    cloud.Velocity *= kSpeedKept;
    ++cloud.lifetime;

    const float halfDiagonal = engine::Length(_rect.size()) / 2;
    const float distance = engine::Length(_rect.center() - Vec2(puff.localPosition()));
    // 1 at a corner and 0 at the centre, so a cloud fades as it nears the middle.
    const float alpha = engine::InverseLerp(0, halfDiagonal, distance);
    cloud.SetAlpha(alpha);
    // With a baseScale of 4, a cloud at 200 of its 400 frames has the scale Lerp(4, 0.4, 0.5) =
    // 2.2.
    cloud.SetScale(SmoothStep(cloud.baseScale, kLastScaleShare * cloud.baseScale,
                              float(cloud.lifetime) / float(cloud.ttl)));
    if (alpha < kFaintestAlpha || cloud.lifetime > cloud.ttl) {
        _cache->ReturnToCache(cloud);
    }
}

} // namespace brumvale
