#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "missions/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// One finish requirement of the briefing: its task and progress, a tick once it is met, and while it is
/// not, the buttons that show where to act, ask friends, open its link or buy it off.
class MissionBriefingWindowItem : public engine::Component {
public:
    static constexpr float kHeight = 132.0f;

    engine::Signal<MissionRequirement&> OpenClick;
    engine::Signal<MissionRequirement&> AskClick;
    engine::Signal<MissionRequirement&> ShowClick;
    engine::Signal<MissionRequirement&> SkipClick;

    void Build();
    MissionRequirement* GetMissionRequirement() const { return _requirement.get(); }
    void SetMissionRequirement(MissionRequirement& requirement);
    void Reinitialize();
    void UpdateRequirement();

    void OnOpenClick();
    void OnAskClick();
    void OnShowClik();
    void OnSkipClick();

private:
    void LoadIcon(MissionRequirement& requirement);

    engine::Handle<engine::Label> _taskText;
    engine::Handle<engine::Node> _tickIcon;
    engine::Handle<engine::Label> _progressText;
    engine::Handle<engine::Node> _iconBackground;
    engine::Handle<engine::Node> _iconBackgroundBuilding;
    engine::Handle<AssetIcon> _icon;
    engine::Handle<ButtonWithText> _showButton;
    engine::Handle<ButtonWithPrice> _skipButton;
    engine::Handle<ButtonWithText> _askButton;
    engine::Handle<ButtonWithText> _openButton;
    engine::Handle<MissionRequirement> _requirement;
};

} // namespace brumvale
