#include "engine/render/dimming.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace brumvale::engine {
namespace {

/// A layer of premultiplied colour `c` and alpha `a` over a picture P gives c + P (1 - a). Over P's layers
/// one at a time, each layer L must become L (1 - a) + c L.alpha to give the same: that is a Dim.
DrawList::Dim DimOf(Rgba color) {
    constexpr float kFull = 255.0f;
    return {.tint = Vec3(color.r, color.g, color.b) / kFull, .keep = 1.0f - color.a / kFull};
}

/// First `under`, then `over`.
DrawList::Dim Then(const DrawList::Dim& under, const DrawList::Dim& over) {
    return {.tint = under.tint * over.keep + over.tint, .keep = under.keep * over.keep};
}

} // namespace

bool Dimming::IsLayer(const DrawList& list, const DrawList::Shape& shape) {
    const DrawList::State& state = list.states[shape.state];
    if (state.texture || state.effect || state.mask || state.clip || !(shape.needs & DrawList::kBlending) ||
        shape.pointCount != 4 || shape.indexCount != 6) {
        return false;
    }
    // Four points of one colour on the corners of an upright box that holds the whole target, one a corner,
    // and two triangles that leave out opposite corners, and so share a diagonal and fill the box.
    const auto points = std::span(list.points).subspan(shape.firstPoint, shape.pointCount);
    std::array<int, 4> cornerOf{};
    unsigned cornersMet = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 at = points[i].position;
        const bool right = at.x >= list.targetSize.x;
        const bool top = at.y >= list.targetSize.y;
        if (points[i].color != points[0].color || (!right && at.x > 0.0f) || (!top && at.y > 0.0f)) {
            return false;
        }
        cornerOf[i] = (right ? 1 : 0) | (top ? 2 : 0);
        cornersMet |= 1u << cornerOf[i];
    }
    if (cornersMet != 0b1111 || points[0].color.a == 0) {
        return false;
    }
    std::array<int, 2> leftOut{};
    for (size_t triangle = 0; triangle < leftOut.size(); ++triangle) {
        unsigned met = 0;
        for (size_t i = 0; i < 3; ++i) {
            met |= 1u << cornerOf[list.indices[shape.firstIndex + triangle * 3 + i] - shape.firstPoint];
        }
        if (std::popcount(met) != 3) {
            return false;
        }
        leftOut[triangle] = std::countr_zero(~met & 0b1111u);
    }
    return (leftOut[0] ^ leftOut[1]) == 0b11;
}

const DrawList& Dimming::Apply(const DrawList& list) {
    _underAll = {};
    const bool anyLayer =
        std::ranges::any_of(list.shapes, [&](const DrawList::Shape& shape) { return IsLayer(list, shape); });
    if (!anyLayer) {
        return list;
    }
    _list.targetSize = list.targetSize;
    _list.points = list.points;
    _list.indices = list.indices;
    _list.states = list.states;
    _list.shapes.clear();
    _dimmed.assign(list.states.size(), -1);
    // Walking back from the last shape drawn, each layer adds to what dims everything before it.
    for (auto shape = list.shapes.rbegin(); shape != list.shapes.rend(); ++shape) {
        if (IsLayer(list, *shape)) {
            _underAll = Then(DimOf(list.points[shape->firstPoint].color), _underAll);
            std::ranges::fill(_dimmed, -1);
            continue;
        }
        DrawList::Shape dimmed = *shape;
        if (_underAll != DrawList::Dim{}) {
            dimmed.state = DimmedState(shape->state, _underAll);
        }
        _list.shapes.push_back(dimmed);
    }
    std::ranges::reverse(_list.shapes);
    return _list;
}

int Dimming::DimmedState(int state, const DrawList::Dim& dim) {
    int& dimmed = _dimmed[state];
    if (dimmed < 0) {
        DrawList::State copy = _list.states[state];
        copy.dim = dim;
        dimmed = static_cast<int>(_list.states.size());
        _list.states.push_back(std::move(copy));
    }
    return dimmed;
}

Color Dimming::Dimmed(Color background) const {
    const float alpha = background.a;
    const Vec3 kept = Vec3(background.r, background.g, background.b) * alpha * _underAll.keep;
    const Vec3 shown = kept + _underAll.tint * alpha;
    // Cleared colour is given straight, not premultiplied.
    return alpha > 0.0f ? Color{shown.x / alpha, shown.y / alpha, shown.z / alpha, alpha} : background;
}

} // namespace brumvale::engine
