#pragma once

#include "engine/widgets/widget.h"

namespace brumvale::engine {

class Batcher;

/// What a graphic needs to draw itself.
struct DrawContext {
    Batcher& batcher;
    /// The widget's rectangle in its own space, and the way from there to screen pixels.
    Rect rect;
    Affine toScreen;
    /// Of the groups and the emphasis above; to be multiplied with the graphic's own colour.
    Color tint;
    /// Screen pixels to a unit when no animation is scaling it.
    float restScale = 1.0f;
};

/// Something drawn in a widget's rectangle, before the node's children.
class Graphic : public WidgetPart {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether the pointer stops here: at first it does at an Image and not at a Label. A widget with a
    /// pointer handler on its own node stops it in any case.
    bool blocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    virtual void Draw(const DrawContext& context) = 0;

protected:
    explicit Graphic(bool blocksPointer) : _blocksPointer(blocksPointer) {}

private:
    Color _color;
    bool _blocksPointer;
};

} // namespace brumvale::engine
