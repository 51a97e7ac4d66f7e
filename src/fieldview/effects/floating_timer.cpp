#include "fieldview/effects/floating_timer.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "field/extensions/grow_data.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_parts.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/utils.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr const char* kNoTime = "--:--";
constexpr float kShownSeconds = 2.0f;
constexpr float kFontSize = 23.0f;
constexpr Vec2 kTextSize{92.0f, 30.0f};
constexpr Vec2 kTextOffset{17.0f, -4.0f};

/// The timers that are up and not hiding: at most one for each crop.
struct CurrentTargets : engine::System {
    std::vector<engine::Handle<FloatingTimer>> timers;
};

std::vector<engine::Handle<FloatingTimer>>& ShownTimers() {
    return engine::Scene::Get<CurrentTargets>().timers;
}

} // namespace

FloatingTimer* FloatingTimer::GetShown(const GameFieldObjectPtr& crop) {
    for (const auto& timer : ShownTimers()) {
        if (timer && crop && timer->_gameFieldObject == crop.get()) {
            return timer.get();
        }
    }
    return nullptr;
}

void FloatingTimer::OnCreate() {
    using namespace effect_parts;
    using namespace engine::anim;
    engine::Image& plate = AddImage(MakeOverlay(node()), "Plate", Picture("timer_plate"));
    // It hangs below the crop, because the fertiliser tool opens above it at the same moment.
    plate.widget().SetPivot({0.5f, 1.0f});
    _text = AddText(plate.node(), "Text", kFontSize);
    _text->SetText(kNoTime);
    _text->widget().SetSize(kTextSize).SetOffset(kTextOffset);

    const engine::AnimationClip::Event finish{this, &FloatingTimer::OnAnimationFinish};
    Animate(node(), {State("Show", Scale({{0, 0.3f}, {0.25f, 1, Ease::OutBack}}), Fade({{0, 0}, {0.1f, 1}}))
                         .Lasting(kShownSeconds)
                         .IfCompleted(finish),
                     State("Hide", Scale({{0, 1}, {0.2f, 0.5f, Ease::InBack}}), Fade({{0.05f, 1}, {0.2f, 0}}))
                         .IfCompleted(finish)});
}

void FloatingTimer::Show(const GameFieldObjectPtr& crop) {
    std::erase(ShownTimers(), GetShown(crop));
    _gameFieldObject = crop.get();
    UpdateTimer();
    if (!_refresh.running()) {
        _refresh = StartTask(Refresh());
    }
    node().Get<engine::Animator>()->SetTrigger("Show");
    _extraDuration = 0;
    _showAnimation = true;
    Follow();
    ShownTimers().emplace_back(this);
}

engine::Task FloatingTimer::Refresh() {
    while (true) {
        co_await engine::Seconds(1);
        UpdateTimer();
    }
}

void FloatingTimer::UpdateTimer() {
    if (const auto grow = _gameFieldObject ? _gameFieldObject->growData() : nullptr) {
        const double left = grow->growTime - (TimeManager::Instance().UnixTimeRound() - grow->seedTime);
        _text->SetText(Utils::secondsLeftToHuman3(std::max(0.0, left)));
    }
}

float FloatingTimer::PreferredHeight() const {
    return _text->widget().fixedSize().y;
}

void FloatingTimer::Follow() {
    if (_gameFieldObject && _gameFieldObject->target) {
        const engine::Vec3 point = IsoMath::ObjectCenterWorld(*_gameFieldObject);
        engine::Widget::Of(node()).SetScreenPosition(IsoMath::WorldToScreen(point));
    }
}

void FloatingTimer::OnLateFrame() {
    Follow();
    if (!_showAnimation && _extraDuration >= 0) {
        _extraDuration -= engine::Time().delta;
        if (_extraDuration <= 0) {
            HideAnimation();
        }
    }
}

void FloatingTimer::HideAnimation() {
    _showAnimation = false;
    node().Get<engine::Animator>()->SetTrigger("Hide");
    std::erase(ShownTimers(), this);
}

void FloatingTimer::OnAnimationFinish() {
    if (std::exchange(_showAnimation, false)) {
        return;
    }
    Finish();
    _refresh.Stop();
    _text->SetText(kNoTime);
    _gameFieldObject = nullptr;
}

} // namespace brumvale
