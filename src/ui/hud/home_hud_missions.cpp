/*
 * Turns mission events into signs on the HUD: a progress badge, the missions button with its glow,
 * effects placed over that button, and a small arrow pointing at it. The mission handlers first
 * drop missions that do not concern the HUD, then apply further conditions on mode, level and
 * experience before drawing more attention. HighlightMission starts the strongest sign, and
 * OnMissionsClick ends it. The arrow is borrowed from a pool and kept in _smallHelpArrow until
 * ReleaseSmallHelpArrow gives it back.
 */
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/progress_counter.h"
#include "gameplay/controller/game_controller.h"
#include "missions/events/game_event_button.h"
#include "missions/field/field_missions.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/ui/mission_progress_badge.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"
#include "ui/tutorial/small_help_arrow.h"

namespace brumvale {
namespace {

/// Below these a beginner is not distracted by the missions button.
constexpr int kHighlightLevel = 3;
constexpr int kHighlightExperience = 150;
/// The mission that introduces the button.
constexpr std::string_view kPoppingMission = "t009_v2";
// In canvas units: PlaceEffect multiplies it by the scale factor, so at a scale of 2 the counter
// stands 100 screen pixels lower than the button's position.
constexpr float kProgressCounterDrop = 50.0f;

bool ConcernsHud(const Mission& mission) {
    return !FieldMissions::IsFieldMission(mission) && MissionManager::Current().tutorialComplete &&
           !mission.hideIcon;
}

bool HasHighlightLevel() {
    return GameController::Current().playerSelf().level >= kHighlightLevel;
}

// Both limits must be met: level 3 with 149 experience is not enough, and neither is level 2 with
// 500.
bool MayHighlight() {
    return HasHighlightLevel() && GameController::Current().getResourceValue(
                                      VantrelGlobals::RESOURCE_EXPERIENCE) >= kHighlightExperience;
}

// The HUD must have a Canvas above it. The parent is set before the position, so that the change
// of parent cannot shift the effect afterwards.
void PlaceEffect(engine::Component& effect, engine::Node& hud, engine::Node& button, float drop) {
    const float scale = hud.GetAbove<engine::Canvas>()->scaleFactor();
    effect.node().SetParent(&hud);
    effect.node().SetWorldPosition(engine::Widget::Of(button).ScreenPosition() -
                                   engine::Vec2(0, drop * scale));
}

} // namespace

void HomeHud::OnMissionPreComplete(const MissionPtr& mission) {
    if (!ConcernsHud(*mission)) {
        return;
    }
    ShowProgressBadge(mission->title, mission);
    // The badge above does not depend on this check, so it can appear in any mode. With the HUD
    // inactive, CanPointAtMissions is not called and a held arrow is kept.
    if (!node().activeSelf() || !CanPointAtMissions()) {
        return;
    }
    ShowMissionsButton(*mission);
    if (!HasHighlightLevel()) {
        return;
    }
    _missionButtonHilighter->SetActive(true);
    EffectFactoryItem& like = EffectFactory::Instance().Like();
    PlaceEffect(like, node(), *MissionsButton, 0.0f);
    like.node().GetBelow<engine::Animator>()->SetTrigger("Show");
    if (MayHighlight()) {
        HighlightMission(*mission);
    }
}

// Beginners see the button and the counter as well; the level and experience limits hold back just
// the highlight and the pop. A mission without a completed requirement passes an empty text to the
// badge.
void HomeHud::OnMissionProgress(const MissionPtr& mission) {
    if (!ConcernsHud(*mission)) {
        return;
    }
    ShowProgressBadge(mission->LastCompletedRequirementText().value_or(""), mission);
    if (!CanPointAtMissions()) {
        return;
    }
    ShowMissionsButton(*mission);
    ProgressCounter& counter = EffectFactory::Instance().GetProgressCounter();
    PlaceEffect(counter, node(), *MissionsButton, kProgressCounterDrop);
    counter.ShowProgress(mission->getProgressString());
    if (!MayHighlight()) {
        return;
    }
    HighlightMission(*mission);
    // The pop comes after HighlightMission, which has enabled the animator by then;
    // OnMissionsClick may have left it disabled.
    if (mission->id == kPoppingMission) {
        ShowMissionsButtonPopupEffeft();
    }
}

void HomeHud::OnMissionStarted(const MissionPtr& mission) {
    if (ConcernsHud(*mission) && node().activeSelf() && CanPointAtMissions() && MayHighlight()) {
        ShowMissionsButton(*mission);
        HighlightMission(*mission);
    }
}

// At load the button and its glow are shown whatever the mode or level, but with no arrow and no
// looping animation.
void HomeHud::OnMissionStartedAtLoad(const MissionPtr& mission) {
    if (ConcernsHud(*mission)) {
        ShowMissionsButton(*mission);
        _missionButtonHilighter->SetActive(true);
    }
}

void HomeHud::ShowMissionsButtonPopupEffeft() {
    _animator->SetTrigger("MissionsPop");
}

void HomeHud::ShowGameEventButton(std::string_view iconObjectId, std::string_view progressText) {
    _eventButton->SetActive(true);
    _gameEventButton->SetProgressText(progressText);
    _gameEventButton->SetIcon(iconObjectId);
}

// The arrow is released if it points at this button; one that points at the missions button stays.
void HomeHud::HideGameEventButton() {
    _eventButton->SetActive(false);
    if (_smallHelpArrow && _eventButton == _smallHelpArrow->Target()) {
        ReleaseSmallHelpArrow();
    }
}

// Disabling the animator stops the highlight until HighlightMission enables it again. The signs
// are cleared before the event is raised, so its listeners find the HUD already without them.
void HomeHud::OnMissionsClick() {
    _animator->SetEnabled(false);
    _missionButtonHilighter->SetActive(false);
    ReleaseSmallHelpArrow();
    MissionsClick.Emit();
}

void HomeHud::ShowProgressBadge(const std::string& text, const MissionPtr& mission) {
    if (!UserInterface::Instance().GetTutorialArrow().Visible() && HasHighlightLevel() &&
        MissionManager::Current().InitialMissionProgressCheckComplete()) {
        _missionProgressBadge->Show(text, mission);
    }
}

// More than a query: outside Use mode it also gives the arrow back to the pool, so where it stands
// in a condition matters.
bool HomeHud::CanPointAtMissions() {
    if (_mode != ModeEnum::Use) {
        ReleaseSmallHelpArrow();
    }
    return _mode == ModeEnum::Use;
}

void HomeHud::ShowMissionsButton(const Mission& mission) {
    if (!mission.event_id) {
        MissionsButton->SetActive(true);
    }
}

// The animator is enabled before its trigger is set, since a click on the missions button disables
// it. A mission with a non-empty event id sends the arrow to the event button, others to the
// missions button.
void HomeHud::HighlightMission(const Mission& mission) {
    _missionButtonHilighter->SetActive(true);
    _animator->SetEnabled(true);
    _animator->SetTrigger("MissionsHilight");
    ShowSmallHelpArrow(mission.event_id.value_or("").empty() ? *MissionsButton : *_eventButton);
}

// A held arrow is reused and merely given a new target, so the HUD never takes a second one from
// the pool.
void HomeHud::ShowSmallHelpArrow(engine::Node& target) {
    if (!_smallHelpArrow) {
        _smallHelpArrow = UserInterface::Instance().TakeFromPool<SmallHelpArrow>();
    }
    _smallHelpArrow->node().SetActive(true);
    _smallHelpArrow->node().SetParent(&node());
    _smallHelpArrow->SetTarget(&target);
    _smallHelpArrow->Start();
}

// The field is emptied before the arrow is returned, so repeated calls do nothing. The target is
// cleared so that the pooled arrow keeps no link to a HUD button.
void HomeHud::ReleaseSmallHelpArrow() {
    if (const engine::Handle<SmallHelpArrow> arrow = std::exchange(_smallHelpArrow, nullptr)) {
        arrow->SetTarget(nullptr);
        UserInterface::Instance().ReturnToPool(*arrow);
    }
}

void HomeHud::RefreshSmallHelpArrow() {
    if (node().activeSelf() && MissionsButton->activeSelf()) {
        ShowMissionsButtonPopupEffeft();
    }
    if (!_smallHelpArrow) {
        return;
    }
    const engine::Node* target = _smallHelpArrow->Target();
    // An arrow without a target is made inactive here, which is what keeps the next condition from
    // reaching target->activeSelf() with a null pointer.
    _smallHelpArrow->node().SetActive(_mode == ModeEnum::Use && target);
    if (_smallHelpArrow->node().activeInHierarchy() && target->activeSelf()) {
        _smallHelpArrow->Start();
    }
}

} // namespace brumvale
