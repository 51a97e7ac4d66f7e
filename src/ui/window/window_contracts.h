#pragma once

namespace brumvale {

/// Whatever the window manager can open. One that is no component is shown and hidden logically only.
class IWindow {
public:
    virtual ~IWindow() = default;
};

/// A window that wants to hear of its own opening and closing.
class WindowWithActions {
public:
    virtual ~WindowWithActions() = default;

    virtual void beforeWindowShown() {}
    /// Left out when the window is closed before it has finished appearing.
    virtual void afterWindowShown() {}
    virtual void beforeWindowHidden() {}
    /// Left out when the window is opened again before it has finished disappearing.
    virtual void afterWindowHidden() {}
    /// The dimmed background was clicked while this window was on top.
    virtual void onFaderClick() {}
};

/// A window that shows the player's resources, and is told when they change.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

/// A component with running timers, which the close of the session stops.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void ResetTask() = 0;
};

/// A window that stands next to a field object: once it is shown, the camera pans until all of it is in view.
class IAutoFittingWindow {
public:
    virtual ~IAutoFittingWindow() = default;
};

} // namespace brumvale
