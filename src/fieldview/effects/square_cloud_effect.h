#pragma once

#include "engine/widgets/fwd.h"
#include "foundation/core/cache.h"

#include <optional>

namespace brumvale {

/// One puff of a SquareCloudEffect.
class CloudEffectParticle : public engine::Component {
public:
    void OnCreate() override;

    float Scale() const { return node().localScale().x; }
    void SetScale(float scale) { node().SetLocalScale(scale); }
    void SetAlpha(float alpha);

    /// Screen pixels a frame.
    engine::Vec2 Velocity{0.0f};
    /// Both in frames.
    int lifetime = 0;
    int ttl = 400;
    float baseScale = 1.0f;
};

/// A transition over the whole interface: clouds rush together while the screen turns white, and then it
/// clears again.
class SquareCloudEffect : public engine::Component {
public:
    enum class AnimPhase { FadeIn, FadeOut, Idle };

    /// Starts over. The first callback comes when the screen is covered, the second when it is clear.
    void Initialize(engine::Callback onPhase1Complete, engine::Callback onPhase2Complete);

    void OnCreate() override;
    void OnFrame() override;

    /// Seconds for the picture to fade out under the cover, and to fade in again.
    int FadeOutTime = 3;
    int FadeInTime = 2;

private:
    void Cover();
    void Uncover();
    void SpawnCloud();
    void MoveCloud(CloudEffectParticle& cloud);

    engine::Handle<engine::Image> _fader;
    std::optional<Cache<CloudEffectParticle>> _cache;
    engine::Rect _rect;
    AnimPhase _phase = AnimPhase::Idle;
    /// Frames since the last puff, and of the phase.
    int _counter = 0;
    int _counterCommon = 0;
    engine::Callback _onPhase1Complete;
    engine::Callback _onPhase2Complete;
};

} // namespace brumvale
