#pragma once

#include "engine/scene/component.h"

namespace brumvale {

class EffectFactoryItem;

/// Builds a new effect at the top of the scene. It is also the key of that effect's pool.
using EffectTemplate = EffectFactoryItem& (*)();

/// On the root of every pooled effect: it knows its pool, and goes back there when its time is over. That
/// time starts anew, a frame late, whenever its node is activated.
class EffectFactoryItem : public engine::Component {
public:
    using ReturnCallback = engine::Delegate<EffectFactoryItem&>;

    /// The time to live of an effect that its user, or its own animation, gives back.
    static constexpr float kUntilReturned = 0.0f;

    explicit EffectFactoryItem(float timeToLive = 1.0f) : TimeToLive(timeToLive) {}

    using Component::OnCreate;
    /// Called by the factory once the effect is built.
    virtual void OnCreate(EffectTemplate source, ReturnCallback callback);
    /// A frame after the hand-out, when the user has placed it.
    virtual void OnShow();
    /// Goes back to the pool.
    virtual void Finish() { Callback(*this); }

    void OnEnable() override { StartTask(OnInit()); }

    EffectTemplate SourceTemplate = nullptr;
    ReturnCallback Callback;
    /// In seconds.
    float TimeToLive;

private:
    engine::Task OnInit();
    engine::Task WaitForTimeToLive();
};

} // namespace brumvale
