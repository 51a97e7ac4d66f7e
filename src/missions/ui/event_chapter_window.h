#pragma once

#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "missions/fwd.h"
#include "missions/ui/reward_slots.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

#include <memory>
#include <optional>
#include <string>

namespace brumvale {

class EventChapterItem;

/// The current chapter of a game event: the event's title, the chapter's number and story picture, its
/// requirements, how far the event has come, its time left and the reward at its end.
class EventChapterWindow : public WindowWithCloseButton, public IRefreshable, public IResetable {
public:
    void Build() override;
    /// Shows the event that the opening chapter begins; the same chapter again changes nothing.
    void Initialize(const MissionPtr& headMission);
    void FillRewardBlock(const PriceList& reward);
    const MissionPtr& GetMission() const { return _currentMission; }
    void SetMission(const MissionPtr& m);
    void LoadComixImg(const MissionPtr& m);
    void UpdateRequirements();

    void Refresh() override { UpdateRequirements(); }
    void ResetTask() override;
    void afterWindowShown() override;
    void beforeWindowHidden() override { ResetTask(); }
    void onFaderClick() override { OnCloseClick(); }

private:
    engine::Task Countdown();
    void ShowProgress();
    /// Scales the backdrop to fill the page, which cuts off what is more.
    void CoverWithBackdrop();

    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<engine::Node> _listContainer;
    engine::Handle<engine::Node> _rewardContainer;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<engine::Node> _timerBlock;
    engine::Handle<AssetIcon> _image;
    engine::Handle<AssetIcon> _imageLargeBackground;
    engine::Handle<ProgressMeter> _progressbar;
    engine::Handle<engine::Label> _progressText;
    RewardSlots _rewardItemCache;
    RowPool<EventChapterItem> _itemsCache;
    bool _initialized = false;
    MissionPtr _currentMission;
    std::weak_ptr<Mission> _starterMission;
    engine::TaskHandle _updateTask;
    std::optional<std::string> _comixUrl;
    /// The progress bar's range, from 0, and its value.
    int _progressMax = 0;
    int _progressValue = 0;
};

} // namespace brumvale
