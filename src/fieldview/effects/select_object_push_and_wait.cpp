#include "fieldview/effects/select_object_push_and_wait.h"

#include "content/globals/vantrel_globals.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"

namespace brumvale {
namespace {

/// A plain tap is over before the ring appears.
constexpr float kTapSeconds = 0.2f;

} // namespace

void SelectObjectPushAndWait::Show() {
    using namespace engine::anim;
    if (!node().Find("Ring")) {
        auto& ring = node().AddChild("Ring").Add<engine::Image>(engine::Sprite::Find("ui/hold_ring"));
        ring.SetFillDirection(engine::FillDirection::Clockwise);
        ring.SetBlocksPointer(false);
        const engine::Curve fill{{kTapSeconds, 0}, {VantrelGlobals::SelectionPushDownTime, 1}};
        Animate(ring.node(), {State("Show", Property(&engine::Image::SetFillAmount, fill))});
    }
    node().Find("Ring")->Get<engine::Animator>()->SetTrigger("Show");
}

} // namespace brumvale
