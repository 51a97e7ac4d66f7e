#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace brumvale::engine {

/// Takes out of a draw list the see-through plain colours that cover the whole target, as the dimming layer
/// under a window does, and has what was drawn before each of them dimmed by its shader instead: the same
/// picture, without a screen of blended pixels for each layer. That holds because laying a colour over a
/// picture is linear in premultiplied colour and so may be done to each of its layers; it needs a target that
/// is opaque everywhere, since the layer would make a see-through one more opaque.
class Dimming {
public:
    /// The list without those layers, or `list` itself when it has none. It is good until the next call.
    const DrawList& Apply(const DrawList& list);
    /// What the layers taken out by the last Apply make of the colour that the target is cleared with.
    Color Dimmed(Color background) const;

private:
    static bool IsLayer(const DrawList& list, const DrawList::Shape& shape);
    /// The state that draws as `state` and then dims so.
    int DimmedState(int state, const DrawList::Dim& dim);

    DrawList _list;
    /// What dims the target's background, all layers together.
    DrawList::Dim _underAll;
    /// Of each state of the list, the one dimmed by the layers met so far; -1 until it is needed.
    std::vector<int> _dimmed;
};

} // namespace brumvale::engine
