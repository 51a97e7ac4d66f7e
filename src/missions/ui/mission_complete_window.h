#pragma once

#include "content/records/price_vo.h"
#include "engine/widgets/fwd.h"
#include "missions/fwd.h"
#include "missions/ui/reward_slots.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

/// Congratulates the player on a completed mission and shows its reward. However the window goes, the
/// reward flies to the counters and is credited once, and the game hears that the mission is over.
class MissionCompleteWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(const MissionPtr& mission);

    void afterWindowShown() override;
    void beforeWindowHidden() override { OnCloseClickHandler(); }
    void afterWindowHidden() override;
    void onFaderClick() override { OnCloseClick(); }

    /// Credits the reward and reports the mission, if that has not been done for this opening.
    void OnCloseClickHandler();
    void OnShareClick();

private:
    engine::Handle<engine::Label> _celebrationText;
    engine::Handle<engine::Label> _missionTitleText;
    engine::Handle<engine::Node> _listContainer;
    engine::Handle<ButtonWithText> _okButton;
    engine::Handle<ButtonWithText> _shareButton;
    engine::Handle<engine::Node> _eventBackground;
    engine::Handle<NpcImage> _npc;
    RewardSlots _rewardSlots;
    MissionPtr _mission;
    /// What the close credits; empty once it has.
    PriceList _reward;
    bool _finished = true;
};

} // namespace brumvale
