/*
 * Shows one finish requirement as a row with picture, task, progress and action buttons.
 * SetMissionRequirement() wipes what the pooled row showed before and picks the picture;
 * UpdateRequirement() then reads the changing state and can be called again at any time. The owner
 * has to call both, since the first leaves the text empty and the buttons hidden. The click
 * handlers act on the requirement held and then signal it to listeners. They check it first, as
 * the row may hold none.
 */
#include "missions/ui/mission_briefing_window_item.h"

#include "content/catalogue/library.h"
#include "content/icons/asset_icon.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "foundation/display/symbols.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/requirements/date_chain_requirements.h"
#include "missions/requirements/item_requirement.h"
#include "missions/ui/close_with_opener.h"
#include "server/social/social_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/skin.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kIconSize = 64.0f;
// Leaves 8 on each side of the 64 picture.
constexpr float kIconFrame = 80.0f;
/// Of every row, so that the list shows a whole number of them.
constexpr float kRowHeight = MissionBriefingWindowItem::kHeight;
/// Stands for a requirement that names no item.
constexpr std::string_view kTaskPicture = "hud/missions";
constexpr float kTaskWidth = 560.0f;
/// The item that stands for land bought, and the boosts' own picture.
constexpr std::string_view kTerritory = "opened_territory";
constexpr std::string_view kTerritoryIcon = "item_extension";
constexpr std::string_view kBoostsGroup = "boosts";
constexpr std::string_view kBoostsPicture = "Busters_purchase_Icon_03";

} // namespace

void MissionBriefingWindowItem::Build() {
    using namespace kit;
    // The two backgrounds lie on top of each other and one is shown at a time: the plain slot at
    // first, the disc for items that LoadIcon() finds to have a field background in the shop.
    const Element icon =
        Layers(Element::Create("Plain").Frame(skin::kSlot).Fill().Into(_iconBackground),
               Element::Create("Building").Frame(skin::kDisc).Fill().Hidden().Into(_iconBackgroundBuilding),
               ItemIcon({}, kIconSize).Into(_icon))
            .Size(kIconFrame);
    const Element state = Layers(Number().Named("Progress").Into(_progressText),
                                 Icon(skin::kTick, 40).Named("Tick").Into(_tickIcon));
    const Element buttons =
        Row(Spacer(),
            IconButton(skin::kArrowRight, {}, Tone::Primary, {this, &MissionBriefingWindowItem::OnShowClik})
                .Named("ShowButton")
                .Into(_showButton),
            Button({}, Tone::Info, {this, &MissionBriefingWindowItem::OnAskClick})
                .Named("AskButton")
                .Into(_askButton),
            Button({}, Tone::Info, {this, &MissionBriefingWindowItem::OnOpenClick})
                .Named("OpenButton")
                .Into(_openButton),
            PriceButton({}, Tone::Gold, {this, &MissionBriefingWindowItem::OnSkipClick})
                .Named("SkipButton")
                .Into(_skipButton))
            .Gap(skin::kSmallGap);
    const Element task =
        Row(Paragraph({}, kTaskWidth).TextAlign(engine::Align::Start).Named("Task").Into(_taskText), Spacer(),
            state);
    MountRow(node(), Strip(icon, Column(task, buttons).Gap(skin::kSmallGap).Grow())
                         .Gap(skin::kGap)
                         .AlignItems(Align::Center)
                         .Height(kRowHeight));
}

void MissionBriefingWindowItem::SetMissionRequirement(MissionRequirement& requirement) {
    _requirement = requirement;
    // Must run before LoadIcon(), because it restores the plain background and resets the icon;
    // the other way round it would undo the picture just chosen.
    Reinitialize();
    LoadIcon(requirement);
}

// Picks the picture in a fixed order: the requirement's item, then the link icon of a shared
// object, then the boosts picture, and last the general task picture.
void MissionBriefingWindowItem::LoadIcon(MissionRequirement& requirement) {
    if (std::optional<std::string> itemId = requirement.getItemForIcon()) {
        // Swapped before the lookup, so both the background and the picture come from the
        // replacement id. "opened_territory" thus loads as "item_extension".
        if (*itemId == kTerritory) {
            itemId = std::string(kTerritoryIcon);
        }
        const LibraryItemPtr item = Library::instance().getItemById(*itemId);
        // An id the library does not know keeps the plain background, and the picture is still
        // asked for by that id.
        if (item && item->showFieldBackInShop()) {
            _iconBackground->SetActive(false);
            _iconBackgroundBuilding->SetActive(true);
        }
        _icon->LoadByResourceId(*itemId);
        return;
    }
    // The kind is compared first, which is what makes the static_cast valid. The item requirement
    // below is an abstract base that several kinds may share, so that one is tested with
    // dynamic_cast.
    const auto* shared = requirement.kind() == MissionRequirementSharedObject::Kind
                             ? static_cast<const MissionRequirementSharedObject*>(&requirement)
                             : nullptr;
    const auto* forItem = dynamic_cast<const AbstractMissionRequirementForItem*>(&requirement);
    const engine::SpritePtr boosts =
        forItem && forItem->smartGroup == kBoostsGroup ? Res::getGuiSprite(kBoostsPicture) : nullptr;
    // An icon link that is present but empty counts as none, and the choice falls through to the
    // next picture.
    if (shared && shared->urlIcon && !shared->urlIcon->empty()) {
        _icon->Load(*shared->urlIcon);
    } else if (boosts) {
        _icon->Load(boosts);
    } else {
        // An empty frame would read as a picture that failed to come.
        _icon->Load(skin::Find(kTaskPicture));
    }
}

void MissionBriefingWindowItem::Reinitialize() {
    _taskText->SetText({});
    _progressText->SetText({});
    _tickIcon->SetActive(false);
    _iconBackground->SetActive(true);
    _iconBackgroundBuilding->SetActive(false);
    _icon->Initialize();
    // The list in braces needs a single pointer type, so the price button is cast to its base, the
    // text button. Hiding all four here means UpdateRequirement() alone decides which of them
    // appear.
    for (ButtonWithText* button : {_showButton.get(), static_cast<ButtonWithText*>(_skipButton.get()),
                                   _askButton.get(), _openButton.get()}) {
        button->node().SetActive(false);
    }
    _showButton->SetTitle(Texts::TXT_MISSION_BRIEFING_BTN_SHOW);
    _skipButton->SetTitle(Texts::TXT_MISSION_BRIEFING_BTN_SKIP);
    _askButton->SetTitle(Texts::TXT_BTN_ASK);
    _openButton->SetTitle({});
}

// Sets every button either way, so a repeated call also hides those that no longer apply. A
// requirement that has been met shows the tick and no buttons.
void MissionBriefingWindowItem::UpdateRequirement() {
    MissionRequirement* requirement = _requirement.get();
    if (!requirement) {
        return;
    }
    const bool done = requirement->isFulfilled();
    _progressText->SetText(requirement->getProgressString());
    // Progress and tick share one spot in the layout, so exactly one of them is visible.
    _progressText->node().SetActive(!done);
    _tickIcon->SetActive(done);
    _taskText->SetText(requirement->task());
    _skipButton->node().SetActive(!done && requirement->canSkipNow());
    _skipButton->SetPrice(static_cast<int>(requirement->skipCost));
    // Guests do not get the ask button, even where the requirement allows asking.
    _askButton->node().SetActive(!done && requirement->canAsk() && !SocialManager::instance().IsGuest());
    // The show button is the row's pointer to where the player should act.
    _showButton->node().SetActive(!done && requirement->canShowHelp());
    const auto* shared = requirement->kind() == MissionRequirementSharedObject::Kind
                             ? static_cast<const MissionRequirementSharedObject*>(requirement)
                             : nullptr;
    // Only a shared object with a link can be opened. For other kinds the title stays empty, as
    // Reinitialize() left it.
    _openButton->node().SetActive(!done && shared && shared->url);
    if (shared) {
        _openButton->SetTitle(shared->btnText.value_or(""));
    }
}

void MissionBriefingWindowItem::OnOpenClick() {
    AudioManager::PlayClick();
    if (MissionRequirement* requirement = _requirement.get()) {
        // The row does not open the link itself; that is left to whoever listens to the signal.
        OpenClick.Emit(*requirement);
    }
}

void MissionBriefingWindowItem::OnAskClick() {
    AudioManager::PlayClick();
    MissionRequirement* requirement = _requirement.get();
    if (!requirement) {
        return;
    }
    // Without an item to ask for, no request goes out from here, but listeners still get the
    // signal.
    if (const std::optional<std::string> item = requirement->itemForAsk()) {
        GameController::Current().AskForItem(*item);
    }
    AskClick.Emit(*requirement);
}

void MissionBriefingWindowItem::OnShowClik() {
    // The requirement is held across the closing, which returns this row to its pool.
    const engine::Handle<MissionRequirement> requirement = _requirement;
    // Checked again at the click, since the requirement may have been met after the button was
    // last updated.
    if (!requirement || !requirement->canShowHelp() || requirement->isFulfilled()) {
        return;
    }
    // The signal is sent only if the help was really shown.
    if (ShowHelpFromTopWindow(requirement)) {
        ShowClick.Emit(*requirement);
    }
}

void MissionBriefingWindowItem::OnSkipClick() {
    AudioManager::PlayClick();
    MissionRequirement* requirement = _requirement.get();
    if (!requirement) {
        return;
    }
    requirement->skip();
    // Brings this row up to date at once; the refresh of all windows then covers whatever else the
    // skip changed, such as the briefing's finish button.
    UpdateRequirement();
    WindowsManager::Instance().RefreshAllWindows();
    // The refresh can rebuild the briefing's list and with it this row, so the old pointer must
    // not be used any more. The handle is read again, and if the row is empty by then no signal is
    // sent.
    if (requirement = _requirement.get(); requirement) {
        SkipClick.Emit(*requirement);
    }
}

} // namespace brumvale
