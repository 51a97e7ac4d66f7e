#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/fwd.h"
#include "missions/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

namespace brumvale {

class MissionBriefingWindowItem;

/// One started or announced mission in detail: who gives it, what it is about, a row for each finish
/// requirement, the time left of one with a limit, and the buttons that finish or skip it. Made once and
/// reused; each mission set resets it whole.
class MissionBriefingWindow : public WindowWithCloseButton, public IRefreshable, public IResetable {
public:
    engine::Signal<const MissionPtr&> FinishClick;
    engine::Signal<const MissionPtr&> SkipClick;

    void Build() override;
    void Initialize();
    const MissionPtr& GetMission() const { return _mission; }
    void SetMission(const MissionPtr& mission);
    void UpdateRequirements();

    void Refresh() override { UpdateRequirements(); }
    void ResetTask() override;
    void afterWindowShown() override;
    void beforeWindowHidden() override { ResetTask(); }
    void afterWindowHidden() override;

    void OnFinishClick();
    void OnSkipClick();

private:
    engine::Task Countdown();

    engine::Handle<NpcImage> _npcImage;
    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<engine::ScrollView> _listContainer;
    engine::Handle<engine::Node> _timerBlock;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<ButtonWithText> _finishButton;
    engine::Handle<ButtonWithPrice> _skipButton;
    engine::Handle<engine::Node> _timerIcon;
    RowPool<MissionBriefingWindowItem> _itemsCache;
    MissionPtr _mission;
    engine::TaskHandle _updateTask;
};

} // namespace brumvale
