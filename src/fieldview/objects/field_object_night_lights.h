#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/sorting_target.h"

#include <vector>

namespace brumvale {

/// The lit windows and lamps of a picture. Its VisualFieldObject switches its node on at night.
class FieldObjectNightLights : public engine::Component {
public:
    /// Back to front.
    explicit FieldObjectNightLights(std::vector<engine::Handle<engine::SpriteView>> renderers)
        : _renderers(std::move(renderers)) {}

    /// Lists the lights from front to back for the numbering of the draw order. Its VisualFieldObject
    /// calls this, ahead of its own sprites.
    void ListLightTargets(engine::SortingTargets& targets) const;

private:
    std::vector<engine::Handle<engine::SpriteView>> _renderers;
};

} // namespace brumvale
