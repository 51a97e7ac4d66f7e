/*
 * Describes the movements of field objects, bubbles and cards as tables of time against scale,
 * height, angle or opacity. The functions build a new controller at each call and keep no state of
 * their own. The states of bubbles and field objects end with SwitchOff, and a bubble's flip also
 * reports its start and end to the handler on the animated node.
 */
#include "fieldview/effects/shared_animations.h"

#include "engine/animation/animator.h"
#include "fieldview/popups/state_pop_up.h"

namespace brumvale::shared_animations {
namespace {

using namespace engine::anim;
using engine::Animator;
using engine::AnimatorController;

void SwitchOff(Animator& animator) {
    animator.SetEnabled(false);
}

// The event is a template argument, so that each instance is a plain function that a state can
// take as its callback. A node without the handler is passed over.
template <void (StatePopUpCollectAnimationHandler::*event)()>
void TellCollectHandler(Animator& animator) {
    if (auto* handler = animator.node().Get<StatePopUpCollectAnimationHandler>()) {
        (handler->*event)();
    }
}

AnimatorController Floating(float heave, float rollDegrees, float period) {
    // Rolling is slower than heaving, so that the two do not repeat together.
    constexpr float kRollPeriods = 1.37f;
    // Each state has a layer of its own, so that both run at once. With a period of 3 s a roll
    // takes 3 * 1.37 = 4.11 s.
    return {
        State("Heave", MoveY(Wave(heave, period))).OnLayer("Moving").OffsetBy("Offset").Loop().Initial(),
        State("Roll", Rotate(Wave(rollDegrees, period * kRollPeriods)))
            .OnLayer("Rotating")
            .OffsetBy("Offset")
            .Loop()
            .Initial(),
    };
}

} // namespace

AnimatorController WorkingBuilding() {
    // The last key equals the first, so that the loop has no jump.
    return {State("Start", ScaleXY({{0, {1, 1}},
                                    {0.35f, {1.012f, 0.985f}, Ease::InOut},
                                    {0.75f, {0.992f, 1.025f}, Ease::InOut},
                                    {1.2f, {1, 1}, Ease::InOut}}))
                .Loop()};
}

AnimatorController Bubble() {
    using Handler = StatePopUpCollectAnimationHandler;
    const std::string face = StatePopUp::kFacePath;
    // Both states scale the face alone. The flip narrows it to a tenth of its width at 0.1 s, as
    // if seen edge on, and opens it again.
    return {
        State("Show", Scale({{0, 0.2f}, {0.32f, 1, Ease::OutBack}}, face)).Initial().IfCompleted(&SwitchOff),
        State("Flip", ScaleXY({{0, {1, 1}},
                               {0.1f, {0.1f, 1.2f}, Ease::In},
                               {0.22f, {1.15f, 1.15f}, Ease::Out},
                               {0.36f, {1, 1}, Ease::InOut}},
                              face))
            .OnEnter(&TellCollectHandler<&Handler::OnAnimationStart>)
            .AtEnd(&TellCollectHandler<&Handler::OnAnimationFinish>)
            .IfCompleted(&SwitchOff),
    };
}

AnimatorController FieldObject() {
    // Both end at a scale of 1, so the object is at its true size when its animator is switched
    // off.
    return {
        State("ChangeState", ScaleXY({{0, {1, 1}},
                                      {0.08f, {1.04f, 0.92f}, Ease::Out},
                                      {0.2f, {0.97f, 1.09f}, Ease::InOut},
                                      {0.38f, {1, 1}, Ease::OutBack}}))
            .IfCompleted(&SwitchOff),
        State("BuildingPop", ScaleXY({{0, {1, 1}},
                                      {0.1f, {1.06f, 0.9f}, Ease::Out},
                                      {0.26f, {0.96f, 1.1f}, Ease::InOut},
                                      {0.8f, {1, 1}, Ease::OutElastic}}))
            .IfCompleted(&SwitchOff),
    };
}

AnimatorController BankCard() {
    return {State("Show", Scale({{0, 0.7f}, {0.3f, 1, Ease::OutBack}}), Fade({{0, 0}, {0.15f, 1}}))};
}

AnimatorController FloatingDecoration() {
    return Floating(2.5f, 3.0f, 3.0f);
}

AnimatorController FloatingShip() {
    return Floating(2.0f, 1.0f, 3.6f);
}

} // namespace brumvale::shared_animations
