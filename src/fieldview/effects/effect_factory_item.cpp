/*
 * Runs an effect's life from activation: one frame's wait, OnShow, then the time to live and
 * Finish.
 */
#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

void EffectFactoryItem::OnCreate(EffectTemplate source, ReturnCallback callback) {
    SourceTemplate = source;
    Callback = std::move(callback);
}

void EffectFactoryItem::OnShow() {
    // With kUntilReturned no countdown starts, and the effect stays out until something calls
    // Finish.
    if (TimeToLive > 0) {
        StartTask(WaitForTimeToLive());
    }
}

engine::Task EffectFactoryItem::OnInit() {
    // TimeToLive is read after this wait, so the user can still change it in the frame of the
    // hand-out.
    co_await engine::NextFrame();
    OnShow();
}

engine::Task EffectFactoryItem::WaitForTimeToLive() {
    co_await engine::Seconds(TimeToLive);
    Finish();
}

} // namespace brumvale
