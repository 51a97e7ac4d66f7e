/*
 * Fills the briefing of one mission and lets the player finish or skip it. SetMission() resets the
 * texts, portrait, buttons and scroll position, then UpdateRequirements() builds a row for each
 * finish requirement and decides whether the finish button or the timer is shown. A refresh
 * repeats only that second step. The countdown starts once the window is shown and stops before it
 * is hidden; the mission is let go after that, so click handlers work on a copy of their own.
 */
#include "missions/ui/mission_briefing_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/ui/close_with_opener.h"
#include "missions/ui/mission_briefing_window_item.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/npc_image.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kListWidth = 860.0f;
/// Three whole rows in view; more scroll.
constexpr int kRowsInView = 3;
// Three rows of 132 make 396, plus the two gaps between them and the margin above and below. A
// fixed row height is what keeps the last visible row whole.
constexpr float kListHeight =
    kRowsInView * (MissionBriefingWindowItem::kHeight + skin::kGap) - skin::kGap + 2 * skin::kListMargin;
constexpr float kDescriptionWidth = 600.0f;
constexpr float kPortraitSize = 150.0f;

} // namespace

void UserInterface::ShowMissionBriefingWindow(const MissionPtr& mission) {
    auto& window = SingleWindow<MissionBriefingWindow>();
    // Set before opening, because afterWindowShown() starts the countdown only if there is already
    // a mission with a time limit.
    window.SetMission(mission);
    Windows().OpenChild(window);
}

void MissionBriefingWindow::Build() {
    using namespace kit;
    const Element timer = Pill(Icon("icons/time", 32).Named("TimerIcon").Into(_timerIcon),
                               Number().Named("Timer").Into(_timerText))
                              .Named("TimerBlock")
                              .Into(_timerBlock);
    const Element buttons = Row(timer, Spacer(),
                                PriceButton({}, Tone::Gold, {this, &MissionBriefingWindow::OnSkipClick})
                                    .Named("SkipButton")
                                    .Into(_skipButton),
                                Button({}, Tone::Primary, {this, &MissionBriefingWindow::OnFinishClick})
                                    .Named("FinishButton")
                                    .MinSize(220)
                                    .Into(_finishButton))
                                .AlignSelf(Align::Stretch);
    const Element portrait = Portrait({}, kPortraitSize);
    _npcImage = portrait.Get<NpcImage>();
    Mount(Dialog(
        {},
        Column(Speech(portrait, Paragraph({}, kDescriptionWidth).Named("Description").Into(_descriptionText)),
               ScrollColumn(kListWidth, kAuto).MaxSize(kAuto, kListHeight).Into(_listContainer), buttons)));
    _itemsCache.Attach(node(), _listContainer->content());
    Initialize();
}

// Sets only fixed titles, so it can run again for each mission as well as at the end of Build(),
// whose buttons are made without a title.
void MissionBriefingWindow::Initialize() {
    _finishButton->SetTitle(Texts::TXT_MISSION_BRIEFING_BTN_FINISH);
    _skipButton->SetTitle(Texts::TXT_MISSION_BRIEFING_BTN_SKIP);
}

void MissionBriefingWindow::SetMission(const MissionPtr& mission) {
    Initialize();
    _mission = mission;
    _itemsCache.Clear();
    _listContainer->SetPosition(0);
    SetTitle(mission->title);
    _descriptionText->SetText(mission->description().value_or(""));
    _npcImage->SetNpc(NPC::GetCorrectNPC(mission->npc.value_or("")));
    _timerBlock->SetActive(mission->hasTimeout());
    _skipButton->node().SetActive(mission->CanSkip());
    // A negative cost is shown as 0.
    _skipButton->SetPrice(std::max(0, mission->skipCost()));
    _finishButton->node().SetActive(true);
    // Has to come last: it overrides the finish button and timer set above and, for a promo
    // requirement, the description too.
    UpdateRequirements();
}

void MissionBriefingWindow::UpdateRequirements() {
    _itemsCache.Clear();
    if (!_mission) {
        return;
    }
    // Copied: a row's update may make the manager rearrange the mission's lists.
    const MissionRequirementList requirements = _mission->finishRequirements;
    for (const MissionRequirementPtr& requirement : requirements) {
        // A promo requirement swaps the description for the promo text and ends the build. Rows
        // made before it stay, later requirements get none, and the timer is left as SetMission()
        // set it.
        if (requirement->promo) {
            _descriptionText->SetText(Texts::TXT_PROMO_TEXT);
            _finishButton->node().SetActive(false);
            return;
        }
        MissionBriefingWindowItem& row = _itemsCache.Append(requirement->reqId);
        row.SetMissionRequirement(*requirement);
        row.UpdateRequirement();
    }
    // Checked after the loop, since updating the rows may change the mission. Once it can be
    // finished, the finish button takes the place of the timer.
    const bool finishable = _mission->state == Mission::STATE_STARTED && _mission->checkFinishRequirements();
    _finishButton->node().SetActive(finishable);
    _timerBlock->SetActive(!finishable && _mission->hasTimeout());
    _timerIcon->SetActive(!finishable && _mission->hasTimeout());
}

void MissionBriefingWindow::afterWindowShown() {
    if (_mission && _mission->hasTimeout()) {
        _updateTask = StartTask(Countdown());
    }
}

void MissionBriefingWindow::afterWindowHidden() {
    // From here on a refresh finds no mission and just leaves the list empty.
    _mission.reset();
    _itemsCache.Clear();
}

void MissionBriefingWindow::ResetTask() {
    _updateTask.Stop();
}

engine::Task MissionBriefingWindow::Countdown() {
    // Also ends when the mission is dropped, not only when its time is up.
    while (_mission) {
        const double left = MissionManager::Current().getMissionTimeLeft(*_mission);
        _timerText->SetText(Utils::secondsLeftToHuman(left));
        if (left <= 0) {
            OnCloseClick();
            co_return;
        }
        co_await engine::Seconds(1.0f);
    }
}

void MissionBriefingWindow::OnFinishClick() {
    AudioManager::PlayClick();
    // Closing the window can clear _mission through afterWindowHidden(). The copy keeps the
    // mission alive for the completion and the signal that follow.
    const MissionPtr mission = _mission;
    if (!mission || !mission->CanFinish()) {
        return;
    }
    CloseWithOpener(*this);
    MissionManager::Current().setMissionCompleted(mission, false, false);
    FinishClick.Emit(mission);
}

void MissionBriefingWindow::OnSkipClick() {
    AudioManager::PlayClick();
    const MissionPtr mission = _mission;
    if (!mission) {
        return;
    }
    // The window closes only if the manager reports the skip as done; otherwise the briefing stays
    // open.
    if (MissionManager::Current().skipMission(mission)) {
        OnCloseClick();
    }
    SkipClick.Emit(mission);
}

} // namespace brumvale
