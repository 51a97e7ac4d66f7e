/*
 * Shows one field mission and completes it when the player presses the finish button. The widgets
 * are built once with empty contents, and each opening fills them from the mission before the
 * window appears. The window keeps the mission weakly, together with the reward it has displayed,
 * and the click handlers lock the mission again before they use it. Rows report a skip back
 * through their delegate, which makes the window check afresh whether the mission can be finished.
 */
#include "missions/field/field_briefing_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/field/field_briefing_window_item.h"
#include "missions/field/field_missions.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/npc_image.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

namespace {

using Kind = FieldMissionKind;

constexpr float kDescriptionWidth = 420.0f;
constexpr float kSketchSize = 150.0f;
constexpr float kRewardIconSize = 52.0f;
constexpr float kFinishWidth = 240.0f;

/// Null for a kind that keeps the picture of the last opening.
engine::SpritePtr SketchOf(Kind kind) {
    const SpritesList& sprites = SpritesList::Instance();
    // The switch has no default branch, so a compiler that checks enum switches can point out a
    // new kind that is not handled here.
    switch (kind) {
    case Kind::Transport:
        return sprites.SketchTransport;
    case Kind::Production:
    case Kind::Warehouse:
    case Kind::Business:
        return sprites.SketchIndustry;
    case Kind::Farming:
        return sprites.SketchFarming;
    case Kind::Building:
    case Kind::Revenue:
    case Kind::Infrastructure:
    case Kind::Municipal:
    case Kind::Residence:
        return sprites.SketchMunicipal;
    case Kind::Undefined:
        break;
    }
    return nullptr;
}

} // namespace

// A call while the window is open or still moving is dropped, so the mission on display is not
// exchanged under the player's hands. Filling comes before opening, as the window would otherwise
// appear with the contents of its last use.
void UserInterface::ShowFieldBriefingWindow(const MissionPtr& mission) {
    auto& window = SingleWindow<FieldBriefingWindow>();
    if (Windows().IsWindowInStack(window) || Windows().IsWindowAnimating(window)) {
        return;
    }
    window.Initialize(mission);
    window.node().SetActive(true);
    Windows().OpenMain(window);
}

// Makes all requirement rows up front and stores the handles that Initialize dereferences, so it
// has to run first. Texts, reward and sketch are empty until then.
void FieldBriefingWindow::Build() {
    using namespace kit;
    Elements rows;
    for (engine::Handle<FieldBriefingWindowItem>& item : _listItems) {
        const Element row = Element::Create("Requirement");
        item = row.node().Add<FieldBriefingWindowItem>();
        item->Build();
        rows.push_back(row);
    }
    const Element about =
        Row(Speech(Portrait().Into(_npcImage), Paragraph({}, kDescriptionWidth).Into(_descriptionText)),
            Icon(engine::SpritePtr(), kSketchSize).Named("Sketch").Into(_sketch));
    const Element reward =
        Card(PriceRow({}, kRewardIconSize).Gap(skin::kGap * 2).Into(_rewardContainer)).Frame(skin::kCardGold);
    Mount(Dialog({}, Column(about,
                            Card(Column().Add(rows).Gap(skin::kSmallGap).AlignItems(engine::Align::Start))
                                .Named("Requirements"),
                            reward,
                            Row(Button({}, Tone::Primary, {this, &FieldBriefingWindow::OnFinishClick})
                                    .Named("FinishButton")
                                    .MinSize(kFinishWidth)
                                    .Into(_finishButton)))));
}

// Fills every part again, because the same window served another mission before. The mission must
// not be null.
void FieldBriefingWindow::Initialize(const MissionPtr& mission) {
    _mission = mission;
    const MissionRequirementList& requirements = mission->finishRequirements;
    for (size_t row = 0; row < _listItems.size(); ++row) {
        FieldBriefingWindowItem& item = *_listItems[row];
        // With two finish requirements, rows 0 and 1 are filled and rows 2 and 3 are switched off,
        // which also hides what an earlier mission left in them.
        const bool used = row < requirements.size();
        item.node().SetActive(used);
        if (used) {
            item.Initialize(*requirements[row]);
            item.SkipClick = {this, &FieldBriefingWindow::OnSkip};
        }
    }
    SetTitle(mission->title);
    _descriptionText->SetText(mission->description().value_or(""));
    _npcImage->SetNpc(NPC::GetCorrectNPC(mission->npc.value_or("")));
    // Kept as a member because OnFinishClick pays this very list, so the player gets what the
    // window showed.
    _reward = mission->TotalBonus();
    FillRewardBlock(_reward);
    _finishButton->SetInteractable(mission->checkFinishRequirements());
    _finishButton->SetTitle(VantrelTexts::TXT_BONUS_TAKE);
    // GetMissionType answers Building for a mission without a recorded kind, so such a mission
    // gets the municipal sketch.
    if (engine::SpritePtr sketch = SketchOf(FieldMissions::GetMissionType(*mission))) {
        _sketch->SetSprite(std::move(sketch));
    }
}

void FieldBriefingWindow::FillRewardBlock(const PriceList& reward) {
    _rewardContainer->SetPrice(reward);
}

// One requirement bought off does not settle the others, so the whole list is checked again.
void FieldBriefingWindow::OnSkip(MissionRequirement&) {
    if (const MissionPtr mission = _mission.lock()) {
        _finishButton->SetInteractable(mission->checkFinishRequirements());
    }
}

void FieldBriefingWindow::OnFinishClick() {
    AudioManager::PlayClick();
    const MissionPtr mission = _mission.lock();
    // The button's state dates from the last check, so the mission is asked again at the click. A
    // mission that cannot be finished is neither completed nor paid.
    if (!mission || !mission->CanFinish()) {
        return;
    }
    {
        // Marks the mission as being completed at its building for as long as setMissionCompleted
        // runs. The braces end the mark before the bonus is paid.
        const FieldMissions::CompletingAtBuilding paidHere(mission);
        MissionManager::Current().setMissionCompleted(mission, false, false);
    }
    BonusManager::Instance().GenerateBonusFromGUI(_reward);
    GameController::Current().OnMissionFinished(mission, false);
    CloseForce();
}

} // namespace brumvale
