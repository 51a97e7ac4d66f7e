#pragma once

#include "foundation/core/cached_component.h"
#include "foundation/fwd.h"

namespace brumvale {

class GroundParticleLibraryObject;
class VehicleSprite;
class VisualFieldObject;

/// Leads from a node that the pointer has hit to what it stands for in the game. Every display object's node
/// has one, and is numbered in the draw order through it.
class InputEventBridge : public CachedComponent<InputEventBridge> {
public:
    void UpdateSortingOrder(int& counter) override;
    void ForeseeSortingOrder(int stage) const override;

    engine::Handle<DisplayObject> dispObj;
    engine::Handle<VisualFieldObject> vfObject;
    engine::Handle<VehicleSprite> vehicleSprite;
    /// An abandoned building in a locked sector.
    engine::Handle<GroundParticleLibraryObject> gpObject;
};

} // namespace brumvale
