#pragma once

#include "engine/scene/node.h"
#include "ui/fwd.h"
#include "ui/window/window_contracts.h"

namespace brumvale {

/// A window that is a component and lays itself out from the kit: see docs/windows.md. Override the hooks of
/// WindowWithActions as needed.
class WindowBase : public engine::Component, public IWindow, public WindowWithActions {
public:
    /// Makes the window's nodes. The facade calls it once, before anything else; OnCreate only runs when the
    /// window is first shown.
    virtual void Build() = 0;

protected:
    /// Makes `content` the child "Content", centred on the screen and scaled down when it would not fit, and
    /// gives the window its show and hide animation.
    void Mount(kit::Element content);
    /// The same for a kit::Popup, which stands wherever the returned anchor is pointed.
    PopupAnchor& MountPopup(kit::Element content);
    /// Either Mount has put this in place.
    virtual void OnMounted(engine::Node& /*content*/) {}
};

} // namespace brumvale
