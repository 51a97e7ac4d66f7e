#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "missions/fwd.h"

namespace brumvale {

/// One finish requirement of an event's chapter: its task, its progress or a tick, and a button that shows
/// where to act.
class EventChapterItem : public engine::Component {
public:
    engine::Signal<MissionRequirement&> ShowClick;

    void Build();
    void Reinitialize();
    MissionRequirement* GetMissionRequirement() const { return _requirement.get(); }
    void SetMissionRequirement(MissionRequirement& requirement);
    void UpdateRequirement();
    void OnShowClik();

private:
    engine::Handle<engine::Label> _taskText;
    engine::Handle<engine::Node> _tickIcon;
    engine::Handle<engine::Label> _progressText;
    engine::Handle<engine::Node> _nav;
    engine::Handle<MissionRequirement> _requirement;
};

} // namespace brumvale
