#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string>

namespace brumvale {

/// Shown in edit mode while nothing is in hand: says what to do, and has the button that leaves the mode.
class HomeHudSelect : public engine::Component {
public:
    engine::Signal<> ConfirmClick;

    void Build();
    void SetIntroText(const std::string& text);

private:
    engine::Handle<engine::Label> _introText;
};

} // namespace brumvale
