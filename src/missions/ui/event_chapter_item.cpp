/*
 * Shows one requirement as a row and sends the player to it when the button is pressed.
 * SetMissionRequirement stores the requirement and blanks the row, and UpdateRequirement then
 * fills it from the requirement's present state. A press closes the windows, shows the help and
 * emits ShowClick.
 */
#include "missions/ui/event_chapter_item.h"

#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/ui/close_with_opener.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"

namespace brumvale {
namespace {

constexpr float kTaskWidth = 360.0f;

} // namespace

void EventChapterItem::Build() {
    using namespace kit;
    // Progress and tick lie in the same place; UpdateRequirement shows one and hides the other.
    const Element state = Layers(Number().Named("Progress").Into(_progressText),
                                 Icon(skin::kTick, 40).Named("Tick").Into(_tickIcon));
    const Element show = IconButton(skin::kArrowRight, VantrelTexts::TXT_MISSION_BRIEFING_BTN_SHOW,
                                    Tone::Primary, {this, &EventChapterItem::OnShowClik})
                             .Named("ShowButton")
                             .Into(_nav);
    MountRow(node(),
             Strip(Paragraph({}, kTaskWidth).TextAlign(engine::Align::Start).Named("Task").Into(_taskText),
                   Spacer(), state, show)
                 .Gap(skin::kGap));
}

void EventChapterItem::Reinitialize() {
    _taskText->SetText({});
    _progressText->SetText({});
    _tickIcon->SetActive(false);
}

void EventChapterItem::SetMissionRequirement(MissionRequirement& requirement) {
    _requirement = requirement;
    Reinitialize();
}

void EventChapterItem::UpdateRequirement() {
    MissionRequirement* requirement = _requirement.get();
    // The row holds only a handle, so a requirement that has gone leaves the row as it was.
    if (!requirement) {
        return;
    }
    const bool fulfilled = requirement->isFulfilled();
    _progressText->node().SetActive(!fulfilled);
    _tickIcon->SetActive(fulfilled);
    _progressText->SetText(requirement->getProgressString());
    _taskText->SetText(requirement->task());
    // The button is offered only while the requirement is open and has help to show.
    _nav->SetActive(!fulfilled && requirement->canShowHelp());
    _nav->GetBelow<ButtonWithText>()->SetTitle(VantrelTexts::TXT_MISSION_BRIEFING_BTN_SHOW);
}

void EventChapterItem::OnShowClik() {
    const engine::Handle<MissionRequirement> requirement = _requirement;
    // The requirement may have been met since the row was last updated, while the button was still
    // visible.
    if (!requirement || requirement->isFulfilled()) {
        return;
    }
    // ShowClick passes a reference, so it is emitted only if the requirement is still there after
    // the closing and the help.
    if (ShowHelpFromTopWindow(requirement)) {
        ShowClick.Emit(*requirement);
    }
}

} // namespace brumvale
