/*
 * Shows the current chapter of a story event with its picture, requirements, reward, progress and
 * remaining time. ShowEventChapterWindow fills the single window in a fixed order: Initialize
 * stores the event's opening mission and the reward, then SetMission reads that opening mission
 * for the title and timer and fills in the chapter. The picture loads on its own time and is
 * fitted to the page both when it arrives and when the window has been shown. A countdown task
 * then refreshes the time and closes the window when it runs out.
 */
#include "missions/ui/event_chapter_window.h"

#include "content/icons/asset_icon.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "foundation/loading/assets_manager_new.h"
#include "foundation/loading/url.h"
#include "foundation/util/utils.h"
#include "missions/events/game_events_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/content_picture.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/ui/event_chapter_item.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/marks.h"
#include "ui/window/windows_manager.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

constexpr engine::Vec2 kPictureSize{300.0f, 220.0f};
constexpr float kDescriptionWidth = 520.0f;
constexpr float kRewardSlotSize = 84.0f;
/// Faint, behind the page.
constexpr engine::Color kBackgroundTint{1.0f, 1.0f, 1.0f, 0.3f};
/// Cuts off the frame that the pictures of a story are drawn with.
constexpr float kBackdropOverscale = 1.08f;

} // namespace

void UserInterface::ShowEventChapterWindow(const MissionPtr& starterMission,
                                           const MissionPtr& currentMission) {
    TutorialArrow& arrow = GetTutorialArrow();
    // The arrow is hidden even if the checks below keep the window from opening.
    if (arrow.Visible()) {
        arrow.SetVisible(false);
    }
    auto& window = SingleWindow<EventChapterWindow>();
    // A window that is open or still moving is not refilled under the player's eyes, and both
    // missions are needed below.
    if (Windows().IsWindowInStack(window) || Windows().IsWindowAnimating(window) || !starterMission ||
        !currentMission) {
        return;
    }
    window.Initialize(starterMission);
    window.SetMission(currentMission);
    Windows().OpenMain(window);
}

void EventChapterWindow::Build() {
    using namespace kit;
    const Element picture =
        Well(ItemIcon().Named("Picture").Size(kPictureSize.x, kPictureSize.y).Into(_image));
    const Element progress = Column(Progress().Named("Chapters").MinSize(kPictureSize.x).Into(_progressbar),
                                    Number().Named("ChaptersText").Into(_progressText))
                                 .Gap(2);
    const Element timer = Pill(Icon("icons/time", 32), Number().Named("Timer").Into(_timerText))
                              .Named("TimerBlock")
                              .Into(_timerBlock);
    const Element reward = Card(Caption(LocalTexts::Reward()).Named("RewardCaption"),
                                Row().Gap(skin::kSmallGap).Named("Rewards").Into(_rewardContainer))
                               .Frame(skin::kCardGold);
    const Element left = Column(picture, progress, timer).Gap(skin::kSmallGap);
    const Element right =
        Column(Paragraph({}, kDescriptionWidth).Named("Chapter").Into(_descriptionText),
               Column().Named("Requirements").Gap(skin::kSmallGap).Into(_listContainer), reward)
            .AlignItems(Align::Stretch);
    // The chapter's picture once more, over the whole page behind the rest: cut to fill it, and set into the
    // page by a frame.
    const Element background =
        Element::Create("LargeBackground")
            .Fill()
            .Add(Element::Create("Picture")
                     .With<AssetIcon>(AssetIcon::Options{.pivotPoint = anchor::kCenter, .raycast = false})
                     .Fill()
                     .Into(_imageLargeBackground),
                 Element::Create("Frame").Fill().Frame(skin::kInsetFrame));
    // The backdrop is scaled beyond the page, so its overhang has to be clipped.
    engine::Widget::Of(background.node()).SetClips(true);
    Mount(Dialog({}, Layers(background, Row(left, right).AlignItems(Align::Start))));
    _imageLargeBackground->SetColor(kBackgroundTint);
    // The caches place their rows in containers that were made just above, so they are attached
    // only after the mount.
    _itemsCache.Attach(node(), *_listContainer);
    _rewardItemCache.Attach(node(), *_rewardContainer, kRewardSlotSize);
}

void EventChapterWindow::Initialize(const MissionPtr& headMission) {
    // One window serves every event: another opening chapter is another event, with its own title, reward
    // and time.
    if (_initialized && _starterMission.lock() == headMission) {
        return;
    }
    _initialized = true;
    _rewardItemCache.Clear();
    _starterMission = headMission;
    FillRewardBlock(GameEventsManager::Instance().Reward());
}

void EventChapterWindow::FillRewardBlock(const PriceList& reward) {
    _rewardItemCache.Fill(reward);
}

// The mission must not be null, as it is dereferenced for its chapter number. Initialize has to
// come first, or the title and the timer would follow the previous event.
void EventChapterWindow::SetMission(const MissionPtr& m) {
    _currentMission = m;
    _itemsCache.Clear();
    const MissionPtr starter = _starterMission.lock();
    SetTitle(starter ? starter->title : std::string());
    _timerBlock->SetActive(starter && starter->hasTimeout());
    GameEventsManager& events = GameEventsManager::Instance();
    const int chapter = events.GetChapterNumber(*m);
    // With the word "Chapter", number 3 and the description "The storm", the line reads "Chapter 3
    // :The storm"; without a description it ends after the number.
    std::string line = fmt::format("{} {}", LocalTexts::Chapter(), chapter);
    if (const std::optional<std::string> description = m->description()) {
        line += " :" + *description;
    }
    _descriptionText->SetText(std::move(line));
    LoadComixImg(events.FindMissionWithComixBehind(*m));
    // Runs after the description is set, because a promo requirement replaces that text.
    UpdateRequirements();
    // LoadComixImg has already set _progressMax, so both halves of the share are known when
    // ShowProgress runs.
    _progressValue = chapter;
    ShowProgress();
}

void EventChapterWindow::LoadComixImg(const MissionPtr& m) {
    // A null mission or one without announcements leaves the earlier picture standing; the chapter
    // count is refreshed either way.
    const std::vector<MessagePtr>* announcements =
        m ? m->messages.TryGet(std::string(Message::AT_ANNOUNCEMENT)) : nullptr;
    if (announcements && !announcements->empty()) {
        const std::optional<std::string>& url = announcements->front()->comix_url;
        // A picture that is already shown is not loaded again. _comixUrl is set before the load
        // starts, as the callback compares against it.
        if (url && url != _comixUrl && IsContentPicture(*url)) {
            _comixUrl = url;
            _image->Load(*url);
            _imageLargeBackground->Initialize();
            // The address is captured by value, so the comparison does not depend on the message
            // living until the sprite arrives.
            const auto cover = [this, shown = *url](const engine::SpritePtr& sprite) {
                // Another chapter's picture may have been asked for meanwhile.
                if (_comixUrl == shown) {
                    _imageLargeBackground->Load(sprite);
                    CoverWithBackdrop();
                }
            };
            AssetsManagerNew::Instance().LoadSprite(ContentAddress(*url), {this, cover});
        }
    }
    _progressMax = GameEventsManager::Instance().ChaptersCount();
}

void EventChapterWindow::CoverWithBackdrop() {
    const engine::SpritePtr& sprite = _imageLargeBackground->image().sprite();
    const engine::Vec2 room = engine::Widget::Of(_imageLargeBackground->node()).size();
    // Called from the window's showing as well, when the sprite may not have arrived; a size of
    // zero would also break the division below.
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) {
        return;
    }
    // Fitted, the picture leaves bands on two sides; scaled up about its middle it fills the page and the
    // page cuts it off.
    const engine::Vec2 ratio = room / engine::Vec2(sprite->width(), sprite->height());
    // For a page of 900 by 600 and a sprite of 600 by 300 the ratios are 1.5 and 2. The picture is
    // fitted at 1.5, so filling takes 2 / 1.5 = 1.33, and with the overscale the factor is 1.44.
    const float fitted = std::min(ratio.x, ratio.y);
    // A page that has no size yet gives zero here, and the scale is left alone until a later call.
    if (fitted > 0) {
        _imageLargeBackground->SetScale(
            engine::Vec2(std::max(ratio.x, ratio.y) / fitted * kBackdropOverscale));
    }
}

void EventChapterWindow::ShowProgress() {
    // Chapter 3 of 8 gives 0.375. The casts keep the fraction, which integer division would lose,
    // and a count of zero gives an empty bar.
    const float share =
        _progressMax > 0 ? static_cast<float>(_progressValue) / static_cast<float>(_progressMax) : 0;
    _progressbar->SetValue(std::clamp(share, 0.0f, 1.0f));
    _progressbar->SetText({});
    _progressText->SetText(GameEventsManager::Instance().ProgressString().value_or(""));
}

void EventChapterWindow::UpdateRequirements() {
    _itemsCache.Clear();
    if (!_currentMission) {
        return;
    }
    // A copy, so the loop does not depend on the mission's own list staying unchanged.
    const MissionRequirementList requirements = _currentMission->finishRequirements;
    for (const MissionRequirementPtr& requirement : requirements) {
        // The promo text takes the place of the chapter's description and ends the list; rows
        // added before it stay.
        if (requirement->promo) {
            _descriptionText->SetText(VantrelTexts::TXT_PROMO_TEXT);
            return;
        }
        EventChapterItem& row = _itemsCache.Append(requirement->reqId);
        // The row is bound first, since binding blanks it and the update then fills it.
        row.SetMissionRequirement(*requirement);
        row.UpdateRequirement();
    }
}

void EventChapterWindow::afterWindowShown() {
    // The page's size is known now, and a chapter of a longer text makes it taller.
    CoverWithBackdrop();
    const MissionPtr starter = _starterMission.lock();
    // Without a time limit no task is started, and the timer block was already hidden in
    // SetMission.
    if (starter && starter->hasTimeout()) {
        _updateTask = StartTask(Countdown());
    }
}

void EventChapterWindow::ResetTask() {
    // Stops the countdown, then drops the task so that nothing refers to the finished run.
    _updateTask.Stop();
    _updateTask = {};
}

engine::Task EventChapterWindow::Countdown() {
    // The mission is let go at the end of each turn and locked again, so the loop ends once
    // nothing else keeps it alive.
    while (const MissionPtr starter = _starterMission.lock()) {
        const double left = MissionManager::Current().getMissionTimeLeft(*starter);
        _timerText->SetText(Utils::secondsLeftToHuman(left));
        // The final time is written before the window closes, and the return keeps the task from
        // waiting for another second.
        if (left <= 0) {
            OnCloseClick();
            co_return;
        }
        co_await engine::Seconds(1.0f);
    }
}

} // namespace brumvale
