#pragma once

#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

/// The plate on the interface that follows a growing crop and says how long it still needs. It goes by
/// itself, after its "Show" animation and any time that was added.
class FloatingTimer : public EffectFactoryItem {
public:
    FloatingTimer() : EffectFactoryItem(kUntilReturned) {}

    /// The crop's timer, unless it has begun to hide; else null.
    static FloatingTimer* GetShown(const GameFieldObjectPtr& crop);

    void Show(const GameFieldObjectPtr& crop);
    void UpdateTimer();
    void HideAnimation();

    /// In seconds.
    void AddDuration(float seconds) { _extraDuration += seconds; }
    float extraDuration() const { return _extraDuration; }
    float PreferredHeight() const;

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::Task Refresh();
    void Follow();
    void OnAnimationFinish();

    engine::Handle<engine::Label> _text;
    engine::Handle<GameFieldObject> _gameFieldObject;
    engine::TaskHandle _refresh;
    bool _showAnimation = false;
    float _extraDuration = 0.0f;
};

} // namespace brumvale
