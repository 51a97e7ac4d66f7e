#pragma once

#include "engine/animation/curve.h"
#include "engine/core/delegate.h"
#include "engine/render/fwd.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>

namespace brumvale::engine {

/// Drives one property of one node through a clip. It has no state, so any number of animators can share it.
struct Track {
    /// From the animator's node to the target; empty for that node itself.
    std::string path;
    float length = 0.0f;
    /// `weight` is the layer's; it tones down moves, scales and turns.
    std::function<void(Node& target, float time, float weight)> apply;
};

/// The words that animations are declared in. Key times are in seconds; `path` is the track's.
namespace anim {

using engine::Ease;
using engine::Wave;

/// Displaces the node, or its widget, from wherever the game or the layout has put it.
Track Move(Keyframes<Vec2> offset, std::string path = {});
Track MoveX(Curve offset, std::string path = {});
Track MoveY(Curve offset, std::string path = {});
/// Sets the local position outright, keeping z.
Track Position(Keyframes<Vec2> position, std::string path = {});
Track Scale(Curve scale, std::string path = {});
Track ScaleXY(Keyframes<Vec2> scale, std::string path = {});
/// Counter-clockwise.
Track Rotate(Curve degrees, std::string path = {});
Track Active(Keyframes<bool> active, std::string path = {});

/// The alpha of the node and all below it: of a widget through its Group, in the world of each drawable.
Track Fade(Curve alpha, std::string path = {});
/// The alpha of the node's own graphic or drawable.
Track Alpha(Curve alpha, std::string path = {});
/// The colour, alpha included, of the node's own graphic or drawable.
Track Tint(Gradient color, std::string path = {});
/// Shows the sprites one after another on the node's SpriteView or Image.
Track Flipbook(std::vector<SpritePtr> frames, float frameSeconds, std::string path = {});

/// Hands the value to a callback: `Drive({{0, 0}, {1, 100}}, {this, &Counter::Show})`.
Track Drive(Curve value, Delegate<float> setter);

/// Calls a setter of one of the node's components: `Property(&AudioSource::SetVolume, {{0, 1}, {2, 0}})`.
template <class Target, class Result, class Value>
Track Property(Result (Target::*setter)(Value), Keyframes<std::decay_t<Value>> keys, std::string path = {}) {
    return {std::move(path), keys.length(), [setter, keys](Node& node, float time, float) {
                if (Target* target = node.Get<Target>()) {
                    (target->*setter)(keys.Evaluate(time));
                }
            }};
}

} // namespace anim
} // namespace brumvale::engine
