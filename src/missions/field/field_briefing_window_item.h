#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "missions/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// One requirement of a field mission in its window: the task with its progress, a tick once it is met, a
/// lens that shows where to go, and a button that buys it off.
class FieldBriefingWindowItem : public engine::Component {
public:
    void Build();

    void Initialize(MissionRequirement& requirement);
    void UpdateRequirement();
    /// Null before the first Initialize.
    MissionRequirement* requirement() const { return _requirement.get(); }

    void onHelpClick();
    void OnSkipClick();

    /// After the requirement was bought off, or the player was sent to the bank.
    engine::Delegate<MissionRequirement&> SkipClick;

private:
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Node> _check;
    engine::Handle<engine::Node> _lens;
    engine::Handle<ButtonWithPrice> _skip;
    engine::Handle<MissionRequirement> _requirement;
};

} // namespace brumvale
