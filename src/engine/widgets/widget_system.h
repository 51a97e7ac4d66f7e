#pragma once

#include "engine/scene/scene.h"
#include "engine/widgets/fwd.h"

#include <cstdint>
#include <vector>

namespace brumvale::engine {

class Batcher;

/// The scene's canvases: lays them out at the end of each frame, draws them and finds what a point hits.
class WidgetSystem : public System {
public:
    WidgetSystem();

    /// Does whatever layout is due.
    void LayOut();
    /// Draws every canvas; the renderer calls this for its overlay.
    void Draw(Batcher& batcher);
    /// The topmost widget that stops the pointer at this screen point, or null.
    Node* WidgetAt(Vec2 point);

    void OnFrameEnd() override { LayOut(); }

private:
    friend class Canvas;
    friend class Widget;

    /// Lowest first.
    std::vector<Canvas*> OrderedCanvases() const;

    std::vector<Canvas*> _canvases;
    bool _layingOut = false;
    /// Widgets marked for layout in the current era have all their ancestors marked (Widget::MarkDirty).
    std::uint64_t _markEra = 1;
};

} // namespace brumvale::engine
