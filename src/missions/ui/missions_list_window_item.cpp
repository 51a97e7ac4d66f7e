/*
 * Draws one mission as a row and handles the tap on it. SetMission rewrites a reused row: it stops
 * the old countdown, chooses a picture through ShowIcon and lets ShowProgress write either the
 * progress or the time left, the latter kept current by UpdateTimer. OnClick checks the
 * requirements afresh and either passes the mission to the game controller or goes on to
 * OnFinishClick, which closes the window and completes the mission.
 */
#include "missions/ui/missions_list_window_item.h"

#include "content/catalogue/library.h"
#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/text/utf8.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/content_picture.h"
#include "missions/mission/mission.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kIconSize = 72.0f;
constexpr float kTitleWidth = 300.0f;
constexpr float kRewardSlotSize = 62.0f;
/// The title of a mission with an announcement, a start and a timeout date.
constexpr engine::Color kDatedTitle = engine::Color::Hex(0xB0561A);

} // namespace

void MissionsListWindowItem::Build() {
    using namespace kit;
    // Both pictures share one place; SetMission switches them off and ShowIcon turns on the one
    // that applies.
    const Element icon = Layers(Icon("").Named("NpcIcon").Size(kIconSize).Into(_iconImage),
                                ItemIcon({}, kIconSize).Named("CustomIcon").Into(_customIcon))
                             .Size(kIconSize);
    const Element text = Column(Text({}, skin::kHeading).Named("Title").MaxSize(kTitleWidth).Into(_titleText),
                                Row(Icon("icons/time", 28).Named("Clock").Into(_timer),
                                    Number().Named("Progress").Into(_progressText))
                                    .Gap(4))
                             .Gap(2)
                             .AlignItems(Align::Start);
    const Element reward = Row(Caption().Named("RewardCaption").Into(_rewardText),
                               Row().Gap(4).Named("Rewards").Into(_listContainer))
                               .Gap(skin::kSmallGap)
                               .Named("RewardBlock")
                               .Into(_rewardBlock);
    const Element strip = Strip(Disc(icon, kIconSize + 16), text.Grow(), reward,
                                Icon(skin::kTick, 44).Named("Check").Into(_check),
                                Icon(skin::kArrowRight, 36).Named("NavArrow").Into(_navArrow))
                              .Gap(skin::kGap)
                              .OnClick({this, &MissionsListWindowItem::OnClick});
    strip.Add(Element::Create("Finished").Frame(skin::kCardGold).Fill().PassPointer().Into(_cbFinished),
              NewTag().Into(_newBlock));
    // Added after the strip's content, the gold frame would cover it; as the first child it lies
    // behind.
    _cbFinished->MoveToFirst();
    _newText = _newBlock->GetBelow<engine::Label>();
    MountRow(node(), strip);
    _rewardItemCache.Attach(node(), *_listContainer, kRewardSlotSize);
}

void MissionsListWindowItem::SetMission(const MissionPtr& mission) {
    _rewardItemCache.Clear();
    _customIcon->node().SetActive(false);
    _iconImage->node().SetActive(false);
    // The countdown of the row's former mission has to stop before _mission changes, or it would
    // go on writing into the label beside a new one.
    ResetTask();
    _mission = mission;
    // All three dates must be set: a mission with a start and a timeout but no announcement keeps
    // the ordinary title colour.
    const bool dated = mission->action_date_announcement != 0 && mission->action_date_timeout != 0 &&
                       mission->action_date_start != 0;
    _titleText->SetColor(dated ? kDatedTitle : skin::kDarkInk);
    _rewardBlock->SetActive(!mission->bonus.empty());
    _titleText->SetText(mission->title);
    _rewardText->SetText(LocalTexts::Reward());
    ShowIcon(*mission);
    _newText->SetText(engine::ToUpper(LocalTexts::New()));
    _newBlock->SetActive(false);
    _timer->SetActive(mission->hasTimeout());
    _finished = mission->checkFinishRequirements();
    _cbFinished->SetActive(_finished);
    _check->SetActive(_finished);
    _navArrow->SetActive(true);
    _progressText->node().SetActive(!_finished);
    ShowProgress(*mission);
    _rewardItemCache.Fill(mission->TotalBonus());
}

// Tries the mission's own picture, then its action object, then the portrait of its NPC. A picture
// path that is refused goes straight to the portrait, since the action object is considered only
// when no path is given.
void MissionsListWindowItem::ShowIcon(const Mission& mission) {
    if (mission.icon_url && !mission.icon_url->empty()) {
        // The file is checked when it is read; a path that leads out of the content is refused here as well.
        if (IsContentPicture(*mission.icon_url)) {
            _customIcon->node().SetActive(true);
            _customIcon->Load(*mission.icon_url);
            return;
        }
    } else if (mission.action_object) {
        _customIcon->node().SetActive(true);
        if (const LibraryItemPtr item = Library::instance().getItemById(*mission.action_object)) {
            _customIcon->Load(item);
        }
        return;
    }
    _iconImage->node().SetActive(true);
    _iconImage->SetSprite(SpritesList::Instance().GetNpcSprite(NPC::GetCorrectNPC(mission.npc.value_or(""))));
}

// An announced mission counts down only if it has a timeout, no start date and no requirements. In
// other states the exchange type always does, and the rest only with a time limit and no
// requirements. A started mission with both a limit and requirements therefore shows its clock
// icon beside its progress.
bool MissionsListWindowItem::CountsDown(const Mission& mission) {
    if (mission.state == Mission::STATE_ANNOUNCED) {
        return mission.action_date_start == 0 && mission.action_date_timeout > 0 &&
               mission.finishRequirements.empty();
    }
    return mission.mission_type == Mission::MISSION_TYPE_ACTION_EXCHNAGE ||
           (mission.finishRequirements.empty() && mission.hasTimeout());
}

// An announced mission has its own measure of the time left, so the state decides which one the
// manager is asked for.
std::string MissionsListWindowItem::TimeLeft(const Mission& mission) const {
    const MissionManager& missions = MissionManager::Current();
    return Utils::secondsLeftToHuman(mission.state == Mission::STATE_ANNOUNCED
                                         ? missions.getMissionTimeLeftBeforeTimeout(mission)
                                         : missions.getMissionTimeLeft(mission));
}

void MissionsListWindowItem::ShowProgress(const Mission& mission) {
    if (mission.promo) {
        return;
    }
    if (CountsDown(mission)) {
        _progressText->SetText(TimeLeft(mission));
        if (node().activeInHierarchy()) {
            // The handle is kept so that ResetTask can stop the countdown when the row changes its
            // mission or the mission is completed.
            _timerTask = StartTask(UpdateTimer());
        }
    } else if (mission.state == Mission::STATE_ANNOUNCED) {
        _progressText->SetText(engine::ToUpper(Texts::TXT_COMING_SOON));
    } else {
        _progressText->SetText(mission.getProgressString());
    }
}

engine::Task MissionsListWindowItem::UpdateTimer() {
    while (_mission && _mission->state != Mission::STATE_COMPLETED) {
        co_await engine::Seconds(1.0f);
        // Checked again after the wait, because the row may have lost its mission during that
        // second. The first value is already on screen, written by ShowProgress before the task
        // starts.
        if (_mission) {
            _progressText->SetText(TimeLeft(*_mission));
        }
    }
}

// A finished mission never gets the mark. _finished comes from SetMission, so the row must have
// its mission first.
void MissionsListWindowItem::ShowNew() {
    if (!_finished) {
        _newBlock->SetActive(true);
    }
}

void MissionsListWindowItem::OnClick() {
    if (!TargetChecker::Instance().Check(TargetTypeEnum::MISSION_ICON)) {
        return;
    }
    AudioManager::PlayClick();
    // A local copy keeps the mission alive and unchanged for the lines below, even if handling the
    // tap gives the row another mission or clears it.
    const MissionPtr mission = _mission;
    if (!mission) {
        return;
    }
    // The requirements may have been met since the row was drawn, so the tap does not rely on the
    // value from SetMission.
    _finished = mission->checkFinishRequirements();
    if (_finished) {
        OnFinishClick();
    } else {
        GameController::Current().onMissionIconClick(mission);
    }
    Click.Emit(mission);
    _newBlock->SetActive(false);
    // From now on AddMissionsToContainer leaves the mark off, however recently the mission
    // started.
    mission->UserGotIntoMissionThisSession = true;
}

void MissionsListWindowItem::OnFinishClick() {
    AudioManager::PlayClick();
    const MissionPtr mission = _mission;
    const TutorialArrow& arrow = UserInterface::Instance().GetTutorialArrow();
    // A tutorial arrow stops the completion only when it points at something other than a mission
    // icon.
    const bool blocked = tutorial::TutorialManager::Instance().BlockedByTutorialArrow() &&
                         arrow.TargetType() != TargetTypeEnum::MISSION_ICON;
    if (!mission || blocked || !mission->CanFinish()) {
        return;
    }
    ResetTask();
    tutorial::TutorialManager::Instance().AbortCurrentTutorialEvents();
    // The window is closed before the mission is completed. Once the list's beforeWindowHidden has
    // run, the completion no longer makes it rebuild its rows.
    WindowsManager::Instance().CloseWindow();
    MissionManager::Current().setMissionCompleted(mission, false, false);
    FinishClick.Emit(mission);
}

// SetMission calls this on rows that never started a countdown too, so it has to work with an idle
// handle.
void MissionsListWindowItem::ResetTask() {
    _timerTask.Stop();
}

} // namespace brumvale
