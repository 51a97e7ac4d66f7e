#pragma once

#include "engine/core/signal.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

#include <span>
#include <vector>

namespace brumvale::engine {

/// What it took to draw a frame.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Drawables of the world that reached into the view.
    int drawables = 0;
    /// The boxes of the shapes painted, added up, in screens: what lay wholly under others is not counted.
    float overdraw = 0.0f;
};

/// Puts a frame together: what the main camera sees, back to front, and then the overlay.
class Renderer : public System {
public:
    static Renderer& Get() { return Scene::Get<Renderer>(); }

    /// Returns the number of drawables that were in view.
    int Record(Batcher& batcher);

    /// Draws these in their draw order.
    static void DrawSorted(Batcher& batcher, const Affine& worldToTarget,
                           std::span<Spatial* const> drawables);

    /// Listeners draw above the world, in screen pixels.
    Signal<Batcher&> overlay;

private:
    friend class Camera;
    friend class Drawable;

    Handle<Camera> _mainCamera;
    SpatialIndex _drawables;
    std::vector<Spatial*> _inView;
};

} // namespace brumvale::engine
