#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

/// The face of the HUD's button for the running game event: the event's picture and how many of its
/// chapters are done.
class GameEventButton : public engine::Component {
public:
    void Build();

    std::string ProgressText() const;
    void SetProgressText(std::string_view text);
    /// Takes a catalogue id; the same id again loads nothing.
    void SetIcon(std::string_view objectId);
    /// An unknown id leaves the picture as it is.
    void LoadActionIcon(std::string_view objectId);

private:
    engine::Handle<engine::Label> _progressText;
    engine::Handle<AssetIcon> _icon;
    std::string _iconURL;
};

} // namespace brumvale
