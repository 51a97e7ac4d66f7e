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
    DisplayObject* dispObj() const { return _dispObj.get(); }
    /// The object that this numbers, together with its sprite view.
    void setDispObj(DisplayObject* object);

    void ListSortingTargets(engine::SortingTargets& targets) const override;

    engine::Handle<VisualFieldObject> vfObject;
    engine::Handle<VehicleSprite> vehicleSprite;
    /// An abandoned building in a locked sector.
    engine::Handle<GroundParticleLibraryObject> gpObject;

private:
    engine::Handle<DisplayObject> _dispObj;
};

} // namespace brumvale
