/*
 * Shows a short message that slides in, waits and slides out by itself. Show fills and wakes the
 * node and starts HideLater, which plays the way out and puts the node to sleep; a tap in between
 * opens the briefing if the mission still exists.
 */
#include "missions/ui/mission_progress_badge.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "missions/mission/mission.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/hud_kit.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

constexpr float kShownSeconds = 3.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlide = 60.0f;
constexpr float kTextWidth = 340.0f;

} // namespace

void MissionProgressBadge::Build() {
    using namespace kit;
    using namespace engine::anim;
    Element(node())
        .With<engine::Stack>()
        .Add(Pill(Icon("hud/missions", 40), Paragraph({}, kTextWidth).Named("Text").Into(_reqText))
                 .Gap(skin::kSmallGap)
                 .Frame(skin::kPopup)
                 .Pad({16, 10, 20, 12}))
        .OnClick({this, &MissionProgressBadge::OnClick})
        .Hidden();
    // The HUD pins it by its corner beside the missions button.
    Element(node()).widget().SetPivot(anchor::kBottomLeft);
    // Both states run for kSlideSeconds, and HideLater waits just as long before it switches the
    // node off; a longer Hide would be cut short.
    _animator = Animate(node(), {State("Show", MoveX({{0, -kSlide}, {kSlideSeconds, 0, Ease::OutBack}}),
                                       Fade({{0, 0}, {kSlideSeconds / 2, 1}})),
                                 State("Hide", MoveX({{0, 0}, {kSlideSeconds, -kSlide, Ease::In}}),
                                       Fade({{0, 1}, {kSlideSeconds, 0}}))});
}

void MissionProgressBadge::Show(std::string_view text, const MissionPtr& mission) {
    _reqText->SetText(std::string(text));
    node().SetActive(true);
    _animator->SetTrigger("Show");
    _mission = mission;
    // Ends the countdown of an earlier message. If a second one comes 2 s after the first, the old
    // task would hide it 1.5 s later; restarted, it stays its full 3.5 s.
    StopTasks();
    StartTask(HideLater());
}

void MissionProgressBadge::OnClick() {
    // The badge holds the mission weakly, so the lock gives null once the mission is gone, and the
    // tap then does nothing.
    const MissionPtr mission = _mission.lock();
    UserInterface& ui = UserInterface::Instance();
    if (mission && !mission->event_id && ui.GetHomeHud().Mode() == IHomeHud::ModeEnum::Use) {
        ui.ShowMissionBriefingWindow(mission);
    }
}

engine::Task MissionProgressBadge::HideLater() {
    co_await engine::Seconds(kShownSeconds);
    _animator->SetTrigger("Hide");
    co_await engine::Seconds(kSlideSeconds);
    node().SetActive(false);
}

} // namespace brumvale
