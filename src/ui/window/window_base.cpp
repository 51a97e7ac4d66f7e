/*
 * Wraps a window's contents in the nodes that other window code looks up by name, and adds the
 * animation. Both ways of mounting name the contents "Content", which Bounce scales and
 * PopupAnchor shifts, and call OnMounted once those nodes are in place.
 */
#include "ui/window/window_base.h"

#include "engine/widgets/layout.h"
#include "ui/kit/element.h"
#include "ui/window/popup_anchor.h"
#include "ui/window/window_animation.h"

namespace brumvale {
namespace {

constexpr float kScreenMargin = 8.0f;
/// How far a pop-up's tail reaches below its frame.
constexpr float kTailLength = 14.0f;

} // namespace

void WindowBase::Mount(kit::Element content) {
    kit::Element(node()).With<engine::ScaleToFit>().Fill(kScreenMargin).Add(content.Named("Content"));
    node().Add<WindowAnimation>();
    OnMounted(content.node());
}

PopupAnchor& WindowBase::MountPopup(kit::Element content) {
    const kit::Element window(node());
    window.With<engine::Stack>().Pad({0, 0, 0, kTailLength}).Add(content.Named("Content"));
    // Both pivots lie at the bottom, so the window stands on its target and the contents shrink
    // towards it.
    window.widget().SetPivot(engine::anchor::kBottom);
    content.widget().SetPivot(engine::anchor::kBottom);
    node().Add<WindowAnimation>();
    OnMounted(content.node());
    return node().Add<PopupAnchor>();
}

} // namespace brumvale
