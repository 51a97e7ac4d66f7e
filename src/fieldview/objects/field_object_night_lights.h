#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

#include <vector>

namespace brumvale {

/// The lit windows and lamps of a picture. Its VisualFieldObject switches its node on at night.
class FieldObjectNightLights : public engine::Component {
public:
    /// Back to front.
    explicit FieldObjectNightLights(std::vector<engine::Handle<engine::SpriteView>> renderers)
        : _renderers(std::move(renderers)) {}

    /// Numbers the lights from front to back. Its VisualFieldObject calls this, ahead of its own sprites.
    void TakeSortingOrders(int& sortingIndex);

private:
    std::vector<engine::Handle<engine::SpriteView>> _renderers;
};

} // namespace brumvale
