/*
 * Shows how much of the selecting hold has passed, as a ring that fills clockwise over a dim copy
 * of itself. OnCreate lays out the animation once, from the hold time set by then, and Show
 * triggers it.
 */
#include "fieldview/effects/select_object_push_and_wait.h"

#include "content/globals/vantrel_globals.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "fieldview/effects/effect_parts.h"

namespace brumvale {

void SelectObjectPushAndWait::OnCreate() {
    using namespace effect_parts;
    using namespace engine::anim;
    const engine::SpritePtr ring = engine::Sprite::Find("ui/hold_ring");
    MakeOverlay(node());
    AddImage(node(), "Track", ring).SetColor(engine::Color::Hex(0x1C2A10, 0.45f));
    AddImage(node(), "Fill", ring).SetFillDirection(engine::FillDirection::Clockwise);

    // A plain tap is over before the ring appears.
    const auto full = static_cast<float>(VantrelGlobals::SelectionPushDownTime);
    // With a hold of 1 s the ring starts to show at 0.25 s, is opaque at 0.45 s and is full at 1
    // s.
    const float appears = full * 0.25f;
    const float shown = full * 0.45f;
    Animate(node(), {State("Show", Fade({{appears, 0}, {shown, 1}}),
                           Scale({{appears, 0.5f}, {shown, 1, Ease::OutBack}}),
                           Property(&engine::Image::SetFillAmount, {{appears, 0}, {full, 1}}, "Fill"))});
}

void SelectObjectPushAndWait::Show() {
    node().Get<engine::Animator>()->SetTrigger("Show");
}

} // namespace brumvale
