/*
 * Builds the moving parts of a celebration as interface elements: two particle effects, a delayed
 * pop-in and the screen point from which something can start. Both effects go through Particles,
 * which gives them an emitter on an element without size that lets the pointer through, so they do
 * not block the buttons below.
 */
#include "windows/common/celebration.h"

#include "engine/animation/animator.h"
#include "fieldview/effects/effect_parts.h"

namespace brumvale {
namespace {

kit::Element Particles(std::string name, engine::ParticleSettings settings) {
    // Set here for both effects, whatever the caller's settings say.
    settings.onInterface = true;
    return kit::Element::Create(std::move(name))
        .Size(0)
        .PassPointer()
        .With<engine::ParticleEmitter>(std::move(settings));
}

} // namespace

kit::Element ConfettiBurst() {
    return Particles("Confetti", {.sprites = {effect_parts::Picture("confetti")},
                                  .bursts = {{90, 0.15f}, {60, 0.6f}},
                                  .area = {120, 40},
                                  .life = {2.0f, 3.2f},
                                  .speed = {350, 1250},
                                  .direction = {-10, 190},
                                  .gravity = {0, -420},
                                  .drag = 2.2f,
                                  .rotation = {0, 360},
                                  .spin = {-420, 420},
                                  .size = {1.1f, 1.9f},
                                  .colors = effect_parts::PartyColors()});
}

kit::Element Twinkles(engine::Vec2 area) {
    // At a rate of 7 and an average life of 0.9, about six sparks are alive at a time. Their size
    // starts and ends at zero, so they neither appear nor vanish abruptly.
    return Particles("Twinkles", {.sprites = {effect_parts::Picture("spark")},
                                  .loop = true,
                                  .rate = 7,
                                  .area = area,
                                  .life = {0.7f, 1.1f},
                                  .spin = {-90, 90},
                                  .size = {0.7f, 1.3f},
                                  .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                                  .colors = {effect_parts::kGold, effect_parts::kPaleGold}});
}

kit::Element PopIn(kit::Element element, float delaySeconds) {
    using namespace engine::anim;
    constexpr float kSeconds = 0.35f;
    // Never quite nothing, so that points can still be mapped into the element.
    constexpr float kSpeck = 0.01f;
    // With a delay of 0.5 the element stays a speck until 0.5 and reaches full size at 0.85, where
    // OutBack makes it overshoot a little before it settles. The second key is what holds it small
    // during the delay; without it, growth would begin at once.
    const engine::Curve size{
        {0, kSpeck}, {delaySeconds, kSpeck}, {delaySeconds + kSeconds, 1, Ease::OutBack}};
    Animate(element.node(), {State("PopIn", Scale(size)).Initial()});
    return element;
}

Point LaunchPointOf(engine::Node& element) {
    const engine::Vec2 center = engine::Widget::Of(element).ScreenRect().center();
    return {center.x, center.y};
}

} // namespace brumvale
