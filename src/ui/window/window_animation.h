#pragma once

#include "engine/animation/animator.h"
#include "engine/core/signal.h"
#include "ui/window/stack_item.h"

namespace brumvale {

class WindowAnimation;

/// A window's way of appearing and disappearing, with a report at the end of each.
class IWindowAnimated {
public:
    virtual ~IWindowAnimated() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnShowFinish() = 0;
    virtual void OnHideFinish() = 0;

    engine::Signal<WindowAnimation&> ShowFinish;
    engine::Signal<WindowAnimation&> HideFinish;
};

/// Drives the bool "Visible" of its node's animator, whose two clips end by calling OnShowFinish and
/// OnHideFinish. A window that is hiding takes no input.
class WindowAnimation : public engine::Component, public IWindowAnimated {
public:
    /// The child "Content" pops up with a little bounce, and shrinks away.
    static engine::AnimatorController Bounce();

    /// The controller is given to the animator if the node has none yet.
    explicit WindowAnimation(engine::AnimatorController templateController = Bounce())
        : TemplateController(std::move(templateController)) {}

    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
    void OnShowFinish() override;
    void OnHideFinish() override;

    /// Added on first use. A window may give it more states, on layers of their own.
    engine::Animator& animator();

    void OnCreate() override { animator(); }

    const engine::AnimatorController TemplateController;
    /// The item whose show, or hide, is running. The window manager writes them.
    StackItemPtr StackItemShow;
    StackItemPtr StackItemHide;

private:
    void SetVisible(bool visible);
};

} // namespace brumvale
