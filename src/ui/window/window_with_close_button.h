#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/fwd.h"
#include "ui/window/window_base.h"

#include <string>

namespace brumvale {

/// The base of most windows. Mounting finds the title and the close button of a kit::Dialog and wires them.
class WindowWithCloseButton : public WindowBase {
public:
    /// Raised after the window was closed by any of the three operations below.
    engine::Signal<> CloseClick;

    /// Nothing in a window without a title.
    void SetTitle(std::string title);

    /// Whether the player may close it now: at first, when it is on top and done appearing.
    virtual bool CanClose() const;
    /// What the close button and the back key do.
    void OnCloseClick();
    /// Closes the top window, whichever that is, without asking and in silence.
    void CloseForce();
    /// Closes this very window, if it is open, without asking and in silence.
    void Close();

protected:
    void OnMounted(engine::Node& content) override;

    engine::Handle<engine::Label> _titleText;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Node> _contentContainer;
};

} // namespace brumvale
