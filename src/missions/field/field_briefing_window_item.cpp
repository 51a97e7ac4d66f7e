/*
 * Shows one requirement and lets the player ask for help with it or buy it off. Build lays out the
 * widgets, Initialize ties them to a requirement, and UpdateRequirement derives what is visible
 * from the requirement's present state. Both click handlers look the requirement up again through
 * its handle before they act.
 */
#include "missions/field/field_briefing_window_item.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/line_layout.h"
#include "foundation/sound/audio_manager.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

namespace {

constexpr float kTaskWidth = 420.0f;
constexpr float kMarkSize = 48.0f;

} // namespace

void FieldBriefingWindowItem::Build() {
    using namespace kit;
    const Element check = Layers(Icon(skin::kTick, 26))
                              .Named("Check")
                              .With<engine::Image>(skin::Find(skin::Shape::Round, Tone::Primary))
                              .Size(kMarkSize)
                              .Into(_check);
    const Element lens =
        RoundButton(skin::kLens, Tone::Info, {this, &FieldBriefingWindowItem::onHelpClick}, kMarkSize)
            .Named("HelpButton")
            .Into(_lens);
    // Tick and lens lie on top of each other in one slot, which works because UpdateRequirement
    // does not show both at once.
    Element(node())
        .With<engine::Row>(skin::kGap)
        .AlignItems(engine::Align::Center)
        .Add(Layers(check, lens).Size(kMarkSize),
             Paragraph({}, kTaskWidth).Width(kTaskWidth).TextAlign(engine::Align::Start).Into(_text),
             PriceButton({}, Tone::Gold, {this, &FieldBriefingWindowItem::OnSkipClick})
                 .Named("SkipButton")
                 .Into(_skip));
}

void FieldBriefingWindowItem::Initialize(MissionRequirement& requirement) {
    _requirement = requirement;
    UpdateRequirement();
}

// A fulfilled requirement shows the tick alone. An open one can show the lens, the skip button,
// both or neither, depending on what it allows. A task with the progress string "3/5" ends in
// "(3/5)".
void FieldBriefingWindowItem::UpdateRequirement() {
    MissionRequirement* requirement = _requirement.get();
    if (!requirement) {
        return;
    }
    const bool fulfilled = requirement->isFulfilled();
    _check->SetActive(fulfilled);
    _lens->SetActive(!fulfilled && requirement->canShowHelp());
    _text->SetText(requirement->task() + " (" + requirement->getProgressString() + ")");
    const bool skippable = !fulfilled && requirement->canSkipNow();
    _skip->node().SetActive(skippable);
    if (skippable) {
        _skip->SetPrice(static_cast<int>(requirement->skipCost));
    }
}

void FieldBriefingWindowItem::onHelpClick() {
    MissionRequirement* requirement = _requirement.get();
    // The conditions are those that make the lens visible, asked again because the requirement may
    // have changed since the row was last updated.
    if (!requirement || !requirement->canShowHelp() || requirement->isFulfilled()) {
        return;
    }
    AudioManager::PlayClick();
    // The window goes first, so that the help arrow is not hidden behind it.
    WindowsManager::Instance().CloseWindow();
    requirement->showHelp();
}

void FieldBriefingWindowItem::OnSkipClick() {
    // A copy of the handle, because refreshing the windows may tie this row to another
    // requirement.
    const engine::Handle<MissionRequirement> held = _requirement;
    if (!held) {
        return;
    }
    AudioManager::PlayClick();
    held->skip();
    UpdateRequirement();
    WindowsManager::Instance().RefreshAllWindows();
    // Looked up anew, as the steps above may have ended the requirement. The delegate comes last,
    // so its listener sees the state after the skip.
    if (MissionRequirement* requirement = held.get()) {
        SkipClick(*requirement);
    }
}

} // namespace brumvale
