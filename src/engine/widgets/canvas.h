#pragma once

#include "engine/widgets/widget.h"

namespace brumvale::engine {

/// Which side of the reference size a canvas keeps, whatever the screen.
enum class CanvasMatch {
    Both, ///< the whole reference size fits; the other side gets longer
    Width,
    Height
};

/// The root of an interface: its widget covers the screen, scaled so that the same units serve on any screen.
/// Descendants are drawn parents first and in sibling order. Canvases do not nest.
class Canvas : public WidgetPart {
public:
    static constexpr Vec2 kReferenceSize{1280.0f, 720.0f};

    /// One of a higher order lies over one of a lower.
    explicit Canvas(int order = 0) : _order(order) {}

    int order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    Vec2 referenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);
    void SetMatch(CanvasMatch match);
    /// Screen pixels to a canvas unit.
    float scaleFactor() const;

    /// A child, made on first use, that covers the part of the screen which no notch hides.
    Node& SafeArea();

    /// Follows the screen's size and safe area.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    int _order;
    Vec2 _referenceSize = kReferenceSize;
    CanvasMatch _match = CanvasMatch::Both;
    Handle<Widget> _safeArea;
};

} // namespace brumvale::engine
