/*
 * Shows a finished mission in a pooled window and pays its reward on the way out. Initialize
 * stores the reward and arms the payout by clearing _finished; OnCloseClickHandler, which
 * beforeWindowHidden calls, sets that flag again and empties _reward. Only then does
 * afterWindowHidden drop the mission and give the window back to the pool, so the payout still has
 * a mission to report.
 */
#include "missions/ui/mission_complete_window.h"

#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/mission/mission.h"
#include "server/social/social_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/npc_image.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kSlotSize = 104.0f;
constexpr float kTitleWidth = 380.0f;
constexpr float kPortraitSize = 150.0f;
constexpr float kRewardDelay = 0.3f;

} // namespace

// Initialize has to run before the window opens: a pooled window still carries the texts and slots
// of its last mission, and its _finished flag is set, so closing it would pay nothing.
void UserInterface::ShowMissionCompleteWindow(const MissionPtr& mission) {
    auto& window = TakeFromPool<MissionCompleteWindow>();
    window.Initialize(mission);
    Windows().OpenMain(window);
}

void MissionCompleteWindow::Build() {
    using namespace kit;
    const Element reward =
        Card(Row().Gap(skin::kGap).Named("Rewards").Into(_listContainer)).Frame(skin::kCardGold).MinSize(330);
    const Element buttons = Row(Button({}, Tone::Info, {this, &MissionCompleteWindow::OnShareClick})
                                    .Named("ShareButton")
                                    .Hidden()
                                    .Into(_shareButton),
                                Button({}, Tone::Primary, {this, &MissionCompleteWindow::OnCloseClick})
                                    .Named("OkButton")
                                    .MinSize(240)
                                    .Into(_okButton));
    const Element greeting =
        Column(Text({}, skin::Plain(34, skin::kDarkInk)).Named("Subtitle").Into(_celebrationText),
               Paragraph({}, kTitleWidth).Named("MissionTitle").Into(_missionTitleText))
            .Gap(skin::kSmallGap);
    const Element page =
        Column(Row(Shine(Portrait({}, kPortraitSize), kPortraitSize).Into(_npc), greeting).Gap(skin::kGap),
               PopIn(reward, kRewardDelay), buttons)
            .AlignItems(Align::Center);
    const Element eventTrim =
        Element::Create("EventBackground").Frame(skin::kCardGold).Fill({-10, -10, -10, -10}).PassPointer();
    Mount(Dialog({}, Layers(eventTrim.Into(_eventBackground).Hidden(), page))
              .Add(ConfettiBurst().Pin(anchor::kTop, {0, -150})));
    // _listContainer is filled by Into while the reward card above is built, so the slots can be
    // attached only after that.
    _rewardSlots.Attach(node(), *_listContainer, kSlotSize);
}

// The mission must not be null, as it is read without a check.
void MissionCompleteWindow::Initialize(const MissionPtr& mission) {
    _eventBackground->SetActive(mission->event_id.has_value());
    _mission = mission;
    _npc->SetNpc(NPC::GetCorrectNPC(mission->npc.value_or("")));
    SetTitle(Texts::TXT_MISSION_COMPLETE_WINDOW_TITLE);
    _celebrationText->SetText(Texts::TXT_MISSION_COMPLETE_SUBTITLE);
    _missionTitleText->SetText(mission->title);
    _okButton->SetTitle(Texts::TXT_BTN_OK);
    _shareButton->SetTitle(Texts::TXT_BTN_SHARE);
    _shareButton->node().SetActive(false);
    _rewardSlots.Fill(mission->TotalBonus());
    // The amount to pay is stored at opening, and the close credits this stored list instead of
    // asking the mission again.
    _reward = mission->TotalBonus();
    _finished = false;
}

void MissionCompleteWindow::afterWindowShown() {
    AudioManager::PlayMissionComplete();
}

void MissionCompleteWindow::afterWindowHidden() {
    _mission.reset();
    // Stays last, since the pool may hand the window out again from here on.
    UserInterface::Instance().ReturnToPool(*this);
}

void MissionCompleteWindow::OnCloseClickHandler() {
    // Every way out passes here, the close button's and the windows closed all at once alike, and only the
    // first pays: the reward must neither be lost nor be paid twice.
    if (std::exchange(_finished, true)) {
        return;
    }
    // Emptied before the bonus is generated, so nothing reached from that call finds a reward
    // still waiting to be paid.
    const PriceList reward = std::exchange(_reward, {});
    if (!reward.empty()) {
        BonusManager::Instance().GenerateBonusFromGUI(reward);
    }
    // Without a game controller the reward is still credited; only the report is left out.
    if (GameController* game = GameController::instance(); game && _mission) {
        game->OnMissionFinished(_mission, false);
    }
}

void MissionCompleteWindow::OnShareClick() {
    AudioManager::PlayClick();
    if (SocialManager::instance().IsGuest()) {
        UserInterface::Instance().ShowMessageWindow({}, LocalTexts::LoginText(), std::string(NPC::SECRETARY),
                                                    true);
    } else if (_mission) {
        // Shared before the close below, because afterWindowHidden lets go of the mission.
        SocialManager::instance().ShareMissionComplete(*_mission, {});
    }
    OnCloseClick();
}

} // namespace brumvale
