#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/singleton.h"
#include "ui/fwd.h"
#include "ui/window/stack_item.h"

#include <deque>
#include <vector>

namespace brumvale {

/// What others need to open windows and to follow them.
class IWindowsManager {
public:
    using ItemSignal = engine::Signal<const StackItem&>;

    virtual ~IWindowsManager() = default;

    virtual void Open(IWindow& window, bool child) = 0;
    virtual void OpenIfNotInStack(IWindow& window, bool child) = 0;
    /// Shows the window now if none is open, and otherwise queues it, even if it waits already.
    virtual void OpenMain(IWindow& window) = 0;
    /// Shows the window over the current one, which stays open below it.
    virtual void OpenChild(IWindow& window) = 0;

    ItemSignal WindowShowStart;
    ItemSignal WindowShowFinish;
    ItemSignal WindowHideStart;
    ItemSignal WindowHideFinish;
    engine::Signal<> AllWindowsClosed;
    /// A window was closed through CloseWindow, which the player's tap on its close button ends in.
    engine::Signal<> WindowClosed;
};

/// The only way a window reaches the screen: a stack of open windows over one dimming background, and a queue
/// of main windows that wait for the stack to empty. Hooks and events run inside the opening or closing call,
/// and may open and close windows themselves.
class WindowsManager : public Singleton<WindowsManager>, public IWindowsManager {
public:
    using StackItem = brumvale::StackItem;
    using StackItemState = brumvale::StackItemState;

    void OnCreate() override;
    void Initialize();

    // Opening. A window that is in the stack already is refused with a warning.

    void Open(IWindow& window, bool child) override;
    void OpenIfNotInStack(IWindow& window, bool child) override;
    void OpenMain(IWindow& window) override;
    void OpenChild(IWindow& window) override;
    void OpenIfNotOnTop(IWindow& window, bool child);

    // Closing

    /// Closes the top window, whichever that is.
    void CloseWindow();
    /// Closes this window wherever it is in the stack: the one to use from a timer or a callback. Returns
    /// false, and does nothing, when it is not open.
    bool CloseWindow(const IWindow& window);
    /// Queued windows are shown and closed in turn.
    void CloseAllWindows();
    /// The back key's answer while a window is open: the top one closes as its close button would. False,
    /// doing nothing, when no window is open.
    bool CloseTopByBackKey();

    /// Top first.
    void RefreshAllWindows();

    // Queries

    bool IsWindowInStack(const IWindow& window) const;
    bool IsWindowInQueue(const IWindow& window) const;
    bool IsWindowOnTop(const IWindow& window) const;
    /// On top, and done appearing.
    bool IsWindowOnTopAndActive(const IWindow& window) const;
    bool IsWindowAnimating(const IWindow& window) const;
    /// In the stack, or still disappearing.
    bool IsWindowOnScreen(const IWindow& window) const;
    /// Queued ones count.
    bool IsAnyWindowOpened() const { return !_stack.empty() || !_queue.empty(); }
    IWindow* WindowOnTop() const;
    const StackItem* CurrentStackItem() const { return _stack.empty() ? nullptr : _stack.back().get(); }

    /// The hidden holder of queued, closed and pooled windows.
    engine::Node& CacheContainer() const { return *_disabledContainer; }
    /// The part of the screen, in pixels, inside which auto-fitting windows must lie.
    engine::Rect GetInnerBorderWorldCorners() const;
    void SetBackgroundColor(engine::Color color);

    ItemSignal WindowActivated;
    ItemSignal WindowDeactivated;

protected:
    virtual void OnWindowShowStart(StackItem& item);
    virtual void OnWindowShowFinish(StackItem& item);
    virtual void OnWindowHideStart(StackItem& item);
    virtual void OnWindowHideFinish(StackItem& item);
    virtual void OnWindowActivated(StackItem& item);
    virtual void OnWindowDeactivated(StackItem& item);
    virtual void OnFirstWindowOpened();
    virtual void OnAllWindowsClosed();
    virtual void OnBackgroundClick();

private:
    bool RefuseIfInStack(const IWindow& window) const;
    void Show(StackItemPtr item);
    void Hide(StackItemPtr item);
    void DropPendingHide(const StackItem& item);
    void DropPendingShow(const StackItem& item);
    void OnShowAnimationFinish(WindowAnimation& animation);
    void OnHideAnimationFinish(WindowAnimation& animation);
    void Activate(StackItem& item);
    void Deactivate(StackItem& item);
    void PutBackgroundBelow(const StackItem& item);
    void Park(const StackItem& item);

    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Node> _container;
    engine::Handle<engine::Node> _disabledContainer;
    engine::Handle<engine::Widget> _innerBorder;
    std::deque<StackItemPtr> _queue;
    /// The top is the last.
    std::vector<StackItemPtr> _stack;
    /// Only ever compared.
    std::vector<const IWindow*> _animatingWindows;
};

} // namespace brumvale
