#pragma once

#include "engine/core/signal.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

#include <span>
#include <utility>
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
    /// The part of the target painted, 1 when it was painted whole.
    float painted = 1.0f;
    /// What was painted lies over a kept copy of the shapes under it.
    bool layered = false;
    /// The part of that copy painted again, as when a moved camera brings a band into view.
    float paintedUnder = 0.0f;
    /// The atlas pages shown alone that the driver holds after it.
    int pagesShownAlone = 0;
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

    /// Plain colour with these needs (DrawList::Need) will be drawn later, as a dimming layer is: the next
    /// frame drawn tries it once, unseen. A driver may get ready for a kind of drawing only when it first
    /// draws with it, which can take longer than a frame.
    void ForeseePlainColor(unsigned needs) { _foreseen.push_back(needs); }
    /// What was foreseen since the last call.
    std::vector<unsigned> TakeForeseen() { return std::exchange(_foreseen, {}); }

private:
    friend class Camera;
    friend class Drawable;

    Handle<Camera> _mainCamera;
    SpatialIndex _drawables;
    std::vector<Spatial*> _inView;
    std::vector<unsigned> _foreseen;
};

} // namespace brumvale::engine
