#pragma once

#include "engine/widgets/layout.h"

namespace brumvale {

/// The content of a virtual list: it asks for the room of all the entries, and leaves its few children
/// wherever their anchors put them.
class CustomLayoutGroup : public engine::Layout {
public:
    CustomLayoutGroup(engine::Vec2 elementSize, bool horizontal)
        : _elementSize(elementSize), _horizontal(horizontal) {}

    engine::Vec2 ElementSize() const { return _elementSize; }
    int ElementsCount() const { return _elementsCount; }
    void SetElementsCount(int count) { Change(_elementsCount, count); }

    /// Follows a scroll by that many entries: the children that left at one end go to the other.
    void RotateChildren(int steps) {
        for (int left = std::min(std::abs(steps), node().childCount()); left > 0; --left) {
            if (steps > 0) {
                node().children().front()->MoveToLast();
            } else {
                node().children().back()->MoveToFirst();
            }
        }
    }

    bool PlacesChildren() const override { return false; }

protected:
    engine::Extent ContentWidth(Items) override { return Room(_elementSize.x, _horizontal); }
    engine::Extent ContentHeight(Items, float) override { return Room(_elementSize.y, !_horizontal); }
    void PlaceItems(Items, const engine::Rect&) override {}

private:
    engine::Extent Room(float element, bool mainAxis) const {
        const float length = mainAxis ? element * static_cast<float>(std::max(_elementsCount, 0)) : element;
        return {length, length};
    }

    engine::Vec2 _elementSize;
    bool _horizontal;
    int _elementsCount = 0;
};

} // namespace brumvale
