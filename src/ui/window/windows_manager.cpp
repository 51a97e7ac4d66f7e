/*
 * Keeps the open windows in a stack, whose last item is the top, and main windows that have to
 * wait in a queue. Show and Hide start a move, tell the window and the listeners, and let the
 * window's WindowAnimation report the end; a window without one finishes at once. Hooks and
 * listeners may open or close windows in the middle of this, so the stack and the item's state are
 * brought up to date before they are called. Window nodes move between _container and the hidden
 * _disabledContainer.
 */
#include "ui/window/windows_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/core/game.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/element.h"
#include "ui/kit/skin.h"
#include "ui/widgets/screen_adapters.h"
#include "ui/window/window_animation.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {
namespace {

constexpr float kFaderSeconds = 0.18f;
/// Auto-fitting windows keep clear of the HUD's top bar and of the screen's edges.
constexpr engine::Insets kInnerBorder{16, 72, 16, 16};

// Compares addresses. An item whose window has been destroyed yields null and so matches no
// window.
auto Holds(const IWindow& window) {
    return [&window](const StackItemPtr& item) { return item->Window() == &window; };
}

// Null for a window that is no component, has been destroyed or has no WindowAnimation. Show and
// Hide then finish without waiting.
WindowAnimation* AnimationOf(const StackItem& item) {
    const engine::Node* node = item.WindowNode();
    return node ? node->Get<WindowAnimation>() : nullptr;
}

/// A window whose hook throws must not leave the stack half changed.
void Tell(const StackItem& item, void (WindowWithActions::*hook)()) {
    if (auto* window = item.WindowAs<WindowWithActions>()) {
        engine::Guarded([&] { (window->*hook)(); });
    }
}

} // namespace

void WindowsManager::OnCreate() {
    using kit::Element;
    using namespace engine::anim;
    Element(node()).Fill();
    const Element container = Element::Create("Windows").Fill().With<SafeAreaResizer>().Into(_container);
    container.Under(node());
    Element::Create("InnerBorder").Fill(kInnerBorder).Into(_innerBorder).Under(container.node());
    // Closed and queued windows are kept under this hidden node.
    Element::Create("Disabled").Fill().Hidden().Into(_disabledContainer).Under(container.node());

    // It reaches well beyond the safe area, which the windows keep to.
    const Element background = Element::Create("Background").With<engine::Image>(skin::kFader);
    background.Fill(-skin::kReferenceSize.y).Into(_background).Hidden().Under(container.node());
    background.OnClick({this, &WindowsManager::OnBackgroundClick}).Get<engine::Button>().SetPressedLook({});
    Animate(background.node(), {State("Show", Fade({{0, 0.2f}, {kFaderSeconds, 1}})).Initial()});
    // Every window dims the farm with it, and the farm and the HUD draw no see-through plain colour of their
    // own: without this, the first window of a session would wait for the driver to get ready for it.
    engine::Renderer::Get().ForeseePlainColor(engine::DrawList::kBlending | engine::DrawList::kTinting);
}

void WindowsManager::Initialize() {
    engine::LogInfo("WindowsManager.Initialize()");
}

// ---- opening

void WindowsManager::Open(IWindow& window, bool child) {
    if (child) {
        OpenChild(window);
    } else {
        OpenMain(window);
    }
}

void WindowsManager::OpenIfNotInStack(IWindow& window, bool child) {
    if (!IsWindowInStack(window)) {
        Open(window, child);
    }
}

// A window further down the stack passes this test, but is then refused with a warning.
void WindowsManager::OpenIfNotOnTop(IWindow& window, bool child) {
    if (!IsWindowOnTop(window)) {
        Open(window, child);
    }
}

// Only one main window and its children are open at a time. With A open, opening B queues it, and
// CloseWindow shows it when the stack has run empty.
void WindowsManager::OpenMain(IWindow& window) {
    if (RefuseIfInStack(window)) {
        return;
    }
    const auto item = std::make_shared<StackItem>(window, nullptr);
    if (_stack.empty()) {
        OnFirstWindowOpened();
        Show(item);
        return;
    }
    _queue.push_back(item);
    // One that is still hiding is parked when that ends; parking it now would stop its animation for good.
    if (!IsWindowAnimating(window)) {
        Park(*item);
    }
}

// With nothing open there is no parent to cover, so the window opens as a main one.
void WindowsManager::OpenChild(IWindow& window) {
    if (_stack.empty()) {
        OpenMain(window);
    } else if (!RefuseIfInStack(window)) {
        Show(std::make_shared<StackItem>(window, _stack.back()));
    }
}

bool WindowsManager::RefuseIfInStack(const IWindow& window) const {
    const bool inStack = IsWindowInStack(window);
    if (inStack) {
        engine::LogWarning("Window already in stack. Ignoring... {}", TypeName(typeid(window)));
    }
    return inStack;
}

// The item goes on the stack, becomes Active and is marked as animating before any opening hook
// runs, so a hook that closes the window finds it there and DropPendingShow can undo the marks.
// The pointer is taken by value to keep the item alive through that.
void WindowsManager::Show(StackItemPtr item) {
    DropPendingHide(*item);
    _stack.push_back(item);
    if (item->Parent) {
        Deactivate(*item->Parent);
    }
    item->AnimationInProgress = true;
    item->State = StackItemState::Active;
    _animatingWindows.push_back(item->Window());
    if (engine::Node* window = item->WindowNode()) {
        window->SetParent(_container.get());
        // Last among its siblings, the window is drawn over the others; the fader then goes right
        // beneath it and dims the parent too.
        window->MoveToLast();
        PutBackgroundBelow(*item);
    }
    OnWindowShowStart(*item);
    if (item->State == StackItemState::Hidden) {
        return; // A hook or a listener has closed it already.
    }
    if (WindowAnimation* animation = AnimationOf(*item)) {
        // Set before the clip starts, because OnShowAnimationFinish takes the item from here.
        animation->StackItemShow = item;
        animation->ShowFinish.Add({this, &WindowsManager::OnShowAnimationFinish});
        animation->Show();
    } else {
        OnWindowShowFinish(*item);
    }
}

// Reopening a window that is still disappearing ends the old item's hide without its last step, so
// afterWindowHidden and WindowHideFinish are left out for it. Its entry in _animatingWindows goes
// too, since Show adds a new one.
void WindowsManager::DropPendingHide(const StackItem& item) {
    WindowAnimation* animation = AnimationOf(item);
    if (animation && animation->StackItemHide) {
        engine::LogWarning("Showing stack item with incomplete animation {}", item.ToString());
        animation->HideFinish.Remove({this, &WindowsManager::OnHideAnimationFinish});
        animation->StackItemHide = nullptr;
        CollectionsUtils::RemoveFirst(_animatingWindows, item.Window());
    }
}

void WindowsManager::OnShowAnimationFinish(WindowAnimation& animation) {
    // Unsubscribed at each end, since each Show subscribes again. The slot below is emptied before
    // the hooks run, because afterWindowShown may close the window or start another move.
    animation.ShowFinish.Remove({this, &WindowsManager::OnShowAnimationFinish});
    if (const StackItemPtr item = std::exchange(animation.StackItemShow, nullptr)) {
        OnWindowShowFinish(*item);
    } else {
        engine::LogError("StackItem is null for window {}", animation.node().name());
    }
}

// ---- closing

void WindowsManager::CloseWindow() {
    if (!_stack.empty()) {
        const StackItemPtr top = _stack.back();
        // Taken off before Hide, so that the closing hooks no longer find the window in the stack,
        // and Hide can tell from the stack whether one of them has opened it again.
        _stack.pop_back();
        Hide(top);
    }
    if (!_stack.empty()) {
        // With A below B, closing B finds A Inactive and activates it. If B's closing hook has
        // opened C as a child of A, the top is C, which is already Active, and A stays covered.
        if (const StackItemPtr top = _stack.back(); top->State == StackItemState::Inactive) {
            PutBackgroundBelow(*top);
            Activate(*top);
        }
    } else if (!_queue.empty()) {
        // The fader stays on between the last window and the next queued one, as only
        // OnAllWindowsClosed turns it off.
        const StackItemPtr next = _queue.front();
        _queue.pop_front();
        Show(next);
    } else {
        OnAllWindowsClosed();
    }
    WindowClosed.Emit();
}

bool WindowsManager::CloseWindow(const IWindow& window) {
    const auto found = std::ranges::find_if(_stack, Holds(window));
    if (found == _stack.end()) {
        return false;
    }
    if (*found == _stack.back()) {
        CloseWindow();
        return true;
    }
    // Copied because the erase invalidates the iterator. This item is not the top, so the erase
    // returns the one above it, which takes over its parent: closing B in A, B, C leaves A, C,
    // with A as the parent of C. The top stays as it was, so nothing is activated.
    const StackItemPtr item = *found;
    (*_stack.erase(found))->Parent = item->Parent;
    Hide(item);
    WindowClosed.Emit();
    return true;
}

void WindowsManager::CloseAllWindows() {
    // CloseWindow shows the next queued window when the stack runs empty, so this loop works
    // through the queue as well, and those windows are opened and closed in turn.
    while (!_stack.empty()) {
        CloseWindow();
    }
}

// Expects an item that is already off the stack. Hidden is set before the hooks run, which is how
// a Show still under way learns that its window has been closed.
void WindowsManager::Hide(StackItemPtr item) {
    DropPendingShow(*item);
    item->AnimationInProgress = true;
    item->State = StackItemState::Hidden;
    // If a hook opens the window again with an animation, the list holds it twice, once for each
    // move, and the first branch below takes out one entry.
    _animatingWindows.push_back(item->Window());
    OnWindowHideStart(*item);
    if (item->Window() && IsWindowInStack(*item->Window())) {
        // A hook or a listener has opened it again, and hiding it now would leave an unseen window on top.
        CollectionsUtils::RemoveFirst(_animatingWindows, item->Window());
    } else if (WindowAnimation* animation = AnimationOf(*item)) {
        // This also keeps the item alive until the clip ends, now that the stack has let go of it.
        animation->StackItemHide = item;
        animation->HideFinish.Add({this, &WindowsManager::OnHideAnimationFinish});
        animation->Hide();
    } else {
        Park(*item);
        OnWindowHideFinish(*item);
    }
}

// Does nothing for a window that has finished appearing. For one closed earlier, it unsubscribes
// from the end of the show, so afterWindowShown and WindowShowFinish are left out.
void WindowsManager::DropPendingShow(const StackItem& item) {
    if (!item.AnimationInProgress) {
        return;
    }
    engine::LogWarning("Hiding stack item with incomplete animation {}", item.ToString());
    if (WindowAnimation* animation = AnimationOf(item)) {
        animation->ShowFinish.Remove({this, &WindowsManager::OnShowAnimationFinish});
        animation->StackItemShow = nullptr;
    }
    CollectionsUtils::RemoveFirst(_animatingWindows, item.Window());
}

void WindowsManager::OnHideAnimationFinish(WindowAnimation& animation) {
    animation.HideFinish.Remove({this, &WindowsManager::OnHideAnimationFinish});
    // Parked before the hooks run: afterWindowHidden may open the window again, and parking it
    // after that would hide a window that is on the stack.
    animation.node().SetParent(_disabledContainer.get());
    if (const StackItemPtr item = std::exchange(animation.StackItemHide, nullptr)) {
        OnWindowHideFinish(*item);
    } else {
        engine::LogError("StackItem is null for window {}", animation.node().name());
    }
}

// ---- the stack's other moves

void WindowsManager::Activate(StackItem& item) {
    // CloseWindow checks the state before it calls this, so the throw marks a broken stack.
    if (item.State != StackItemState::Inactive) {
        throw std::logic_error("Invalid item state. Inactive expected.");
    }
    item.State = StackItemState::Active;
    OnWindowActivated(item);
}

void WindowsManager::Deactivate(StackItem& item) {
    // The top item is Inactive for a moment when its child's closing hook opens the next child.
    if (item.State == StackItemState::Inactive) {
        return;
    }
    if (item.State != StackItemState::Active) {
        throw std::logic_error("Invalid item state. Active expected.");
    }
    item.State = StackItemState::Inactive;
    OnWindowDeactivated(item);
}

// Moving the fader to the end first keeps it from counting in the window's index. From fader, A, W
// the move gives A, W, fader, with W at 1, and index 1 gives A, fader, W. Without it, W would be
// at 2, and the fader would end up above it.
void WindowsManager::PutBackgroundBelow(const StackItem& item) {
    if (const engine::Node* window = item.WindowNode()) {
        _background->node().MoveToLast();
        _background->node().SetSiblingIndex(window->SiblingIndex());
    }
}

void WindowsManager::Park(const StackItem& item) {
    if (engine::Node* window = item.WindowNode()) {
        window->SetParent(_disabledContainer.get());
    }
}

void WindowsManager::RefreshAllWindows() {
    // From a copy, because refreshing may close a window.
    for (const StackItemPtr& item : std::vector(_stack.rbegin(), _stack.rend())) {
        // The copy may hold items that an earlier Refresh has closed. Those are Hidden by now, and
        // a destroyed window yields null.
        if (auto* window = item->WindowAs<IRefreshable>(); window && item->State != StackItemState::Hidden) {
            window->Refresh();
        }
    }
}

// ---- queries

bool WindowsManager::IsWindowInStack(const IWindow& window) const {
    return std::ranges::any_of(_stack, Holds(window));
}

bool WindowsManager::IsWindowInQueue(const IWindow& window) const {
    return std::ranges::any_of(_queue, Holds(window));
}

// With an empty stack the top is null, which equals no window's address.
bool WindowsManager::IsWindowOnTop(const IWindow& window) const {
    return WindowOnTop() == &window;
}

bool WindowsManager::IsWindowOnTopAndActive(const IWindow& window) const {
    // The first test also guards the others: it holds only if the stack has a last item.
    return IsWindowOnTop(window) && _stack.back()->State == StackItemState::Active &&
           !_stack.back()->AnimationInProgress;
}

bool WindowsManager::IsWindowAnimating(const IWindow& window) const {
    return std::ranges::find(_animatingWindows, &window) != _animatingWindows.end();
}

// A window that is still disappearing counts, although it has left the stack; one that merely
// waits in the queue does not.
bool WindowsManager::IsWindowOnScreen(const IWindow& window) const {
    return IsWindowInStack(window) || IsWindowAnimating(window);
}

// Tells whether the key was used up. It is, whenever a window is open, even if the top one refuses
// to close or has no close button.
bool WindowsManager::CloseTopByBackKey() {
    if (!IsAnyWindowOpened()) {
        return false;
    }
    if (auto* top = dynamic_cast<WindowWithCloseButton*>(WindowOnTop())) {
        top->OnCloseClick();
    }
    return true;
}

// Also null when the top item's window has been destroyed.
IWindow* WindowsManager::WindowOnTop() const {
    return _stack.empty() ? nullptr : _stack.back()->Window();
}

// The rectangle is in screen space: the container's area less kInnerBorder.
engine::Rect WindowsManager::GetInnerBorderWorldCorners() const {
    return _innerBorder->ScreenRect();
}

void WindowsManager::SetBackgroundColor(engine::Color color) {
    _background->SetColor(color);
}

// ---- hooks

void WindowsManager::OnWindowShowStart(StackItem& item) {
    if (const auto userInterface = Game::Facade::GetUserInterface()) {
        userInterface->HideVignette();
        userInterface->HideInteractiveContainer();
    }
    // The window hears of its opening before the listeners do. The other hooks keep the same
    // order.
    Tell(item, &WindowWithActions::beforeWindowShown);
    WindowShowStart.Emit(item);
}

void WindowsManager::OnWindowShowFinish(StackItem& item) {
    // Both marks are cleared before the hook, so that the window already counts as settled there:
    // CanClose can agree, and closing it drops no pending show.
    item.AnimationInProgress = false;
    CollectionsUtils::RemoveFirst(_animatingWindows, item.Window());
    Tell(item, &WindowWithActions::afterWindowShown);
    WindowShowFinish.Emit(item);
}

void WindowsManager::OnWindowHideStart(StackItem& item) {
    Tell(item, &WindowWithActions::beforeWindowHidden);
    WindowHideStart.Emit(item);
}

void WindowsManager::OnWindowHideFinish(StackItem& item) {
    item.AnimationInProgress = false;
    // Cleared before the hook, since afterWindowHidden may open the window again and add an entry
    // of its own.
    CollectionsUtils::RemoveFirst(_animatingWindows, item.Window());
    Tell(item, &WindowWithActions::afterWindowHidden);
    WindowHideFinish.Emit(item);
}

void WindowsManager::OnWindowActivated(StackItem& item) {
    WindowActivated.Emit(item);
}

void WindowsManager::OnWindowDeactivated(StackItem& item) {
    WindowDeactivated.Emit(item);
}

void WindowsManager::OnFirstWindowOpened() {
    _background->node().SetActive(true);
}

void WindowsManager::OnAllWindowsClosed() {
    _background->node().SetActive(false);
    AllWindowsClosed.Emit();
}

void WindowsManager::OnBackgroundClick() {
    if (!_stack.empty()) {
        // The copied pointer keeps the item alive during the call, because the hook may close the
        // window and take the item off the stack.
        Tell(*StackItemPtr(_stack.back()), &WindowWithActions::onFaderClick);
    }
}

} // namespace brumvale
