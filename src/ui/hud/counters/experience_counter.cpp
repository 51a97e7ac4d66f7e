#include "ui/hud/counters/experience_counter.h"

#include "content/globals/vantrel_globals.h"
#include "engine/animation/animator.h"
#include "ui/hud/counters/rolling_number.h"
#include "ui/hud/hud_kit.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

constexpr float kWidth = 300.0f;
constexpr float kStarSize = 84.0f;
constexpr float kCapWidth = 16.0f;
constexpr float kBarHeight = 30.0f;
/// The bar's two caps start under the star, so that an empty one shows next to nothing.
constexpr float kBarLeft = 22.0f;
constexpr float kBarTravel = kWidth - kBarLeft - 2 * kCapWidth - 7.5f;

constexpr float kTurnSeconds = 0.5f;
constexpr float kShownSeconds = 4.0f;
constexpr engine::Color kGoalTint = engine::Color::Hex(0xD8FF50);

engine::AnimationClip BarState(std::string name, const engine::Gradient& tint, engine::Curve hintAlpha) {
    using namespace engine::anim;
    return State(std::move(name), Tint(tint, "Bar/Left"), Tint(tint, "Bar/Center"), Tint(tint, "Bar/Right"),
                 Fade(std::move(hintAlpha), "Hint"));
}

/// Fades the bar out for the moment at which its value changes, and in again in another colour.
engine::Gradient Turn(engine::Color from, engine::Color to) {
    return {{0, from}, {kTurnSeconds, to.WithAlpha(0)}, {kTurnSeconds + 0.2f, to}};
}

} // namespace

kit::Element ExperienceCounter::Create() {
    using namespace kit;
    const Element level = Readout(44, skin::FontOn(Tone::Gold, 29)).Named("Level");
    const Element star = Layers(level).Frame("hud/level").Pad({0, 6, 0, 0}).Size(kStarSize);
    const Element amount = Readout(190).Named("Amount").Pin(anchor::kCenter, {30, 2});
    const Element hint = Hint(Translated(Text({}, skin::kSmallNumber), "TXT_HUD_NEXT_LEVEL")).Pad({12, 2});
    const Element bar = Element::Create("Bar").Fill();
    const Element gauge = Gauge(star, bar, kWidth).Named("Experience");
    gauge.Add(hint.MaxSize(kWidth - kStarSize).Pin(anchor::kTop, {38, -46}));

    auto& counter = gauge.node().Add<ExperienceCounter>();
    counter.BuildFill(bar);
    bar.Add(amount.Into(counter._experienceText));
    level.Into(counter._levelText);
    gauge.Into(counter._number).Into(counter._animator);
    gauge.OnClick({&counter, &ExperienceCounter::OnExperienceClick});
    counter._number->Rolled.Add({&counter, &ExperienceCounter::Draw});
    counter.BuildAnimations();
    counter.Draw(0);
    return gauge;
}

void ExperienceCounter::BuildFill(const kit::Element& bar) {
    const auto piece = [](std::string name, std::string_view picture, float left, float width) {
        return kit::Element::Create(std::move(name))
            .Frame(picture)
            .Size(width, kBarHeight)
            .Pin(engine::anchor::kLeft, {left, 1.5f});
    };
    bar.Add(piece("Left", "hud/bar_cap", kBarLeft, kCapWidth),
            piece("Center", "hud/bar", kBarLeft + kCapWidth, kBarTravel).Into(_center),
            piece("Right", "hud/bar_end", kBarLeft + kCapWidth, kCapWidth).Into(_right));
}

void ExperienceCounter::BuildAnimations() {
    const engine::Color white;
    _animator->SetState(BarState("ExperienceOpen", Turn(white, kGoalTint), {{0.3f, 0}, {kTurnSeconds, 1}}));
    _animator->SetState(BarState("ExperienceClose", Turn(kGoalTint, white), {{0.3f, 1}, {kTurnSeconds, 0}}));
    _animator->SetState(BarState("Rest", white, 0.0f));
    _animator->Play("Rest");
}

void ExperienceCounter::SetLevel(int level) {
    _levelText->SetText(std::to_string(level));
    _animator->SetTrigger("Pulse");
}

void ExperienceCounter::UpdateExperience(int value, bool updateMinAndMax) {
    _experience = value;
    if (updateMinAndMax) {
        FindSpan(value);
    }
    if (_state == ExperienceStates::STATE_NONE) {
        _number->RollTo(value);
        // The span may have changed under a number that stays.
        Draw(_number->shown());
    }
}

void ExperienceCounter::Reset(int level, int value) {
    _levelText->SetText(std::to_string(level));
    _experience = value;
    Clear();
    Restore();
}

void ExperienceCounter::FindSpan(int value) {
    const std::vector<int>& table = VantrelGlobals::ExperienceTable;
    _experienceMin = 0;
    _experienceMax = value;
    _hasGoal = false;
    // A level runs up to and including its threshold, as the level-up rule counts it, so the span that holds
    // the experience ends at the first threshold it has not passed. Reading it afresh, as after a relaunch,
    // then gives the same bar as the one filled in play.
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i] >= value) {
            _experienceMin = table[i - 1];
            _experienceMax = table[i];
            _hasGoal = true;
            return;
        }
    }
}

void ExperienceCounter::OnExperienceClick() {
    StopTasks();
    StartTask(_state == ExperienceStates::STATE_NONE ? RunPopup() : EndPopup());
}

engine::Task ExperienceCounter::RunPopup() {
    _state = ExperienceStates::STATE_START;
    _animator->SetTrigger("ExperienceOpen");
    co_await engine::Seconds(kTurnSeconds);
    _state = ExperienceStates::STATE_WAIT;
    _number->JumpTo(_experienceMax);
    SetShare(1.0f);
    co_await engine::Seconds(kShownSeconds);
    co_await EndPopup();
}

engine::Task ExperienceCounter::EndPopup() {
    _state = ExperienceStates::STATE_STOP;
    _animator->SetTrigger("ExperienceClose");
    co_await engine::Seconds(kTurnSeconds);
    Restore();
}

void ExperienceCounter::Clear() {
    if (_state != ExperienceStates::STATE_NONE) {
        StopTasks();
        _animator->Play("Rest");
        Restore();
    }
}

void ExperienceCounter::Restore() {
    _state = ExperienceStates::STATE_NONE;
    FindSpan(_experience);
    _number->JumpTo(_experience);
}

void ExperienceCounter::Draw(std::int64_t value) {
    // The pop-up shows the goal by itself, and beyond the last level there is none. A level is only left one
    // point past its goal, so the goal stays in sight while the experience stands exactly on it.
    const bool showGoal = _state == ExperienceStates::STATE_NONE && _hasGoal && value <= _experienceMax;
    _experienceText->SetText(showGoal ? fmt::format("{}/{}", value, _experienceMax) : std::to_string(value));
    // Without a span, as before the first one is known, there is nothing to divide by.
    const float span = static_cast<float>(_experienceMax) - static_cast<float>(_experienceMin);
    SetShare(span > 0 ? static_cast<float>(value - _experienceMin) / span : (value > 0 ? 1.0f : 0.0f));
}

void ExperienceCounter::SetShare(float share) {
    _center->SetFillAmount(share);
    _right->SetShift({Share() * kBarTravel, 0.0f});
}

float ExperienceCounter::Share() const {
    return _center->fillAmount();
}

} // namespace brumvale
