/*
 * Builds the tracks that clips are made of: KeyedTrack joins keys to a small function that writes
 * the evaluated value to a node, and every factory here goes through it. A track remembers nothing
 * about the nodes it drives, so where a displaced node belongs is kept on the node itself, in
 * NodeShift or by its widget. Offsets, scales and turns are toned down by the layer's weight;
 * positions, active flags, alphas, colours, sprites and driven values are applied in full whatever
 * the weight.
 */
#include "engine/animation/tracks.h"

#include "engine/render/sprite_view.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"

namespace brumvale::engine::anim {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// What Widget::SetShift is to a widget, for a node in the world: remembers where the game put it.
class NodeShift : public Component {
public:
    Vec2 shift() const { return _shift; }

    void SetShift(Vec2 shift) {
        const Vec2 position(node().localPosition());
        // A position other than the one written last means that the game has moved the node, so
        // that becomes the new rest. With rest 10 and shift 4 the node stands at 14; if the game
        // then puts it at 20, a shift of 1 gives 21, not 11.
        if (position != _rest + _shift) {
            _rest = position;
        }
        _shift = shift;
        node().SetLocalPosition(_rest + _shift);
    }

private:
    Vec2 _rest{0.0f};
    Vec2 _shift{0.0f};
};

/// Calls `change` with whichever of the two shifts this node.
template <class Change>
void WithShift(Node& node, Change change) {
    if (Widget* widget = node.Get<Widget>()) {
        change(*widget);
    } else {
        change(node.GetOrAdd<NodeShift>());
    }
}

/// Calls `change` with the node's drawable or graphic.
template <class Change>
void WithPicture(Node& node, Change change) {
    if (Drawable* drawable = node.Get<Drawable>()) {
        change(*drawable);
    } else if (Graphic* graphic = node.Get<Graphic>()) {
        change(*graphic);
    }
}

template <class T, class Apply>
Track KeyedTrack(Keyframes<T> keys, std::string path, Apply apply) {
    // Read first, since the capture below moves the keys away.
    const float length = keys.length();
    return {std::move(path), length, [keys = std::move(keys), apply](Node& node, float time, float weight) {
                apply(node, keys.Evaluate(time), weight);
            }};
}

Track MoveAlong(int axis, Curve offset, std::string path) {
    return KeyedTrack(std::move(offset), std::move(path), [axis](Node& node, float value, float weight) {
        WithShift(node, [&](auto& shifted) {
            // Keeps the other axis as it is, so that MoveX and MoveY can act on one node together.
            Vec2 shift = shifted.shift();
            shift[axis] = value * weight;
            shifted.SetShift(shift);
        });
    });
}

template <class T>
void ApplyScale(Node& node, T scale, float weight) {
    // Blends towards a scale of 1, not 0: at weight 0.25 a scale of 2 gives 2 * 0.25 + 0.75 =
    // 1.25.
    node.SetLocalScale(scale * weight + (1.0f - weight));
}

} // namespace

Track Move(Keyframes<Vec2> offset, std::string path) {
    return KeyedTrack(std::move(offset), std::move(path), [](Node& node, Vec2 value, float weight) {
        WithShift(node, [&](auto& shifted) { shifted.SetShift(value * weight); });
    });
}

Track MoveX(Curve offset, std::string path) {
    return MoveAlong(kX, std::move(offset), std::move(path));
}

Track MoveY(Curve offset, std::string path) {
    return MoveAlong(kY, std::move(offset), std::move(path));
}

Track Position(Keyframes<Vec2> position, std::string path) {
    return KeyedTrack(std::move(position), std::move(path),
                      [](Node& node, Vec2 value, float) { node.SetLocalPosition(value); });
}

Track Scale(Curve scale, std::string path) {
    return KeyedTrack(std::move(scale), std::move(path), &ApplyScale<float>);
}

Track ScaleXY(Keyframes<Vec2> scale, std::string path) {
    return KeyedTrack(std::move(scale), std::move(path), &ApplyScale<Vec2>);
}

Track Rotate(Curve degrees, std::string path) {
    return KeyedTrack(std::move(degrees), std::move(path),
                      [](Node& node, float value, float weight) { node.SetLocalRotation(value * weight); });
}

Track Active(Keyframes<bool> active, std::string path) {
    return KeyedTrack(std::move(active), std::move(path),
                      [](Node& node, bool value, float) { node.SetActive(value); });
}

Track Fade(Curve alpha, std::string path) {
    return KeyedTrack(std::move(alpha), std::move(path), [](Node& node, float value, float) {
        // Where a widget is found, one Group fades the lot and the drawables are left alone. The
        // clamping matters because an easing such as OutBack can overshoot 1.
        if (node.GetBelow<Widget>()) {
            node.GetOrAdd<Group>().SetAlpha(Clamp01(value));
            return;
        }
        for (Drawable* drawable : node.GetAllBelow<Drawable>()) {
            drawable->SetAlpha(Clamp01(value));
        }
    });
}

Track Alpha(Curve alpha, std::string path) {
    return KeyedTrack(std::move(alpha), std::move(path), [](Node& node, float value, float) {
        WithPicture(node, [&](auto& picture) { picture.SetAlpha(Clamp01(value)); });
    });
}

Track Tint(Gradient color, std::string path) {
    return KeyedTrack(std::move(color), std::move(path), [](Node& node, Color value, float) {
        WithPicture(node, [&](auto& picture) { picture.SetColor(value); });
    });
}

// Makes one key more than there are frames: two frames of 0.1 s give keys at 0, 0.1 and 0.2, the
// second frame repeated so that the length is 0.2. With no frames a single null key remains, as a
// curve without keys would throw.
Track Flipbook(std::vector<SpritePtr> frames, float frameSeconds, std::string path) {
    std::vector<Keyframe<SpritePtr>> keys;
    keys.reserve(frames.size() + 1);
    for (const SpritePtr& frame : frames) {
        keys.push_back({frameSeconds * float(keys.size()), frame});
    }
    // The last frame is shown for as long as the others.
    keys.push_back({frameSeconds * float(keys.size()), frames.empty() ? nullptr : frames.back()});
    return KeyedTrack(Keyframes(std::move(keys)), std::move(path), [](Node& node, SpritePtr frame, float) {
        if (SpriteView* view = node.Get<SpriteView>()) {
            view->SetSprite(std::move(frame));
        } else if (Image* image = node.Get<Image>()) {
            image->SetSprite(frame);
        }
    });
}

// The path is empty, so the target is the animator's own node, which the callback ignores.
Track Drive(Curve value, Delegate<float> setter) {
    return KeyedTrack(std::move(value), {},
                      [setter = std::move(setter)](Node&, float now, float) { setter(now); });
}

} // namespace brumvale::engine::anim
