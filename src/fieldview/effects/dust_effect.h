#pragma once

#include "engine/core/math.h"
#include "engine/widgets/fwd.h"
#include "fieldview/effects/effect_factory_item.h"

#include <vector>

namespace brumvale {

/// The cloud of dust that bursts on the interface where something disappears. It returns by itself.
class DustEffect : public EffectFactoryItem {
public:
    /// Stays hidden until the delay is over.
    void Show(float delaySeconds);
    void Show();

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr int kIdle = -1;

    /// One puff, which flies straight out from its place in the cloud.
    struct DustElement {
        engine::Handle<engine::Image> obj;
        engine::Vec2 savedPosition;
        /// Screen pixels a frame.
        float velocity = 0.0f;
    };

    std::vector<DustElement> _elements;
    int _currentFrame = kIdle;
};

} // namespace brumvale
