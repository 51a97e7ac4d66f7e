/*
 * Gives a node a squash on press and a springy return on release. ButtonBouncer picks the node to
 * animate, puts an animator on it and lets a PointerEventsObserver fire the animator's two
 * triggers. The node that is pressed and the one that moves can differ.
 */
#include "ui/widgets/pointer_widgets.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace brumvale {
namespace {

engine::AnimatorController ButtonBounceController() {
    using namespace engine::anim;
    constexpr float kSquashed = 0.86f;
    // Starts from the squashed scale where "Down" ends, so a full press passes into the release
    // without a jump.
    return {State("Down", Scale({{0, 1}, {0.07f, kSquashed, Ease::Out}})),
            State("Up", Scale({{0, kSquashed}, {0.45f, 1, Ease::OutElastic}}))};
}

engine::Node& BounceTarget(engine::Node& node) {
    if (engine::Node* icon = node.Find("Icon")) {
        return *icon;
    }
    if (const auto* image = node.GetBelow<engine::Image>()) {
        return image->node();
    }
    // With no picture at all, the node itself is animated.
    const auto* sprite = node.GetBelow<engine::SpriteView>();
    return sprite ? sprite->node() : node;
}

void FireOnPress(engine::Node& pressed, engine::Animator* animator) {
    auto& observer = pressed.Add<PointerEventsObserver>();
    observer.PointerDownCallback = {animator, [animator] { animator->SetTrigger("Down"); }};
    observer.PointerUpCallback = {animator, [animator] { animator->SetTrigger("Up"); }};
}

} // namespace

void ButtonBouncer::OnCreate() {
    engine::Node& target = BounceTarget(node());
    engine::Animator& animator = engine::anim::Animate(target, ButtonBounceController());
    // An observer on the target of a button would take the press away from that button.
    FireOnPress(node().Get<engine::Button>() ? node() : target, &animator);
}

} // namespace brumvale
