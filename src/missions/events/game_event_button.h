#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace brumvale {

/// The face of the HUD's button for the running game event.
class GameEventButton : public engine::Component {
public:
    void SetProgressText(std::string_view text);
    /// Takes a catalogue id.
    void SetIcon(std::string_view objectId);
};

} // namespace brumvale
