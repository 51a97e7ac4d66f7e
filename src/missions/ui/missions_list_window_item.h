#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "missions/fwd.h"
#include "missions/ui/reward_slots.h"
#include "ui/window/window_contracts.h"

namespace brumvale {

/// One mission of the list: its picture, title, progress or time left, reward, and marks for a new and a
/// finished mission. A tap opens the mission, or completes it once its requirements are met.
class MissionsListWindowItem : public engine::Component, public IResetable {
public:
    /// Of a mission that started this long ago and was not opened since, the row says it is new.
    static constexpr std::uint32_t kNewSeconds = 600;

    engine::Signal<const MissionPtr&> Click;
    engine::Signal<const MissionPtr&> FinishClick;

    void Build();
    const MissionPtr& GetMission() const { return _mission; }
    void SetMission(const MissionPtr& mission);
    void ShowNew();

    void OnClick();
    void OnFinishClick();
    void ResetTask() override;

private:
    void ShowIcon(const Mission& mission);
    void ShowProgress(const Mission& mission);
    /// Whether the mission's time is shown rather than its progress.
    static bool CountsDown(const Mission& mission);
    std::string TimeLeft(const Mission& mission) const;
    engine::Task UpdateTimer();

    engine::Handle<engine::Label> _titleText;
    engine::Handle<engine::Label> _progressText;
    engine::Handle<engine::Image> _iconImage;
    engine::Handle<engine::Node> _newBlock;
    engine::Handle<engine::Label> _newText;
    engine::Handle<engine::Node> _timer;
    engine::Handle<engine::Node> _navArrow;
    engine::Handle<engine::Node> _check;
    engine::Handle<engine::Label> _rewardText;
    engine::Handle<AssetIcon> _customIcon;
    engine::Handle<engine::Node> _listContainer;
    engine::Handle<engine::Node> _rewardBlock;
    engine::Handle<engine::Node> _cbFinished;
    RewardSlots _rewardItemCache;
    MissionPtr _mission;
    bool _finished = false;
    engine::TaskHandle _timerTask;
};

} // namespace brumvale
