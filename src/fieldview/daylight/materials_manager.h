#pragma once

#include "engine/core/handle.h"
#include "engine/render/fwd.h"

namespace brumvale {

/// The materials that the field's pictures share, tinted for the time of day.
class MaterialsManager : public engine::Tracked {
public:
    const engine::MaterialPtr& GameFieldObjectMaterial() const;
    const engine::MaterialPtr& NightLightsMaterial() const;
    /// Whether lights are on.
    bool IsNightTime() const;
};

} // namespace brumvale
