#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

namespace brumvale {

class TripsWindowCar;

/// A kind of vehicle that the shop offers, with how many of it the player owns, of how many at most.
class TripsWindowCollectionItem : public engine::Component {
public:
    void Build();
    void Initialize(const LibraryItemPtr& item);
    /// The item's live objects that are vehicles.
    int GetVehiclesCount() const;
    /// Drawn dark while none is owned.
    void SetEnabled(bool enabled);

    const LibraryItemPtr& libraryItem() const { return _libraryItem; }

private:
    engine::Handle<TripsWindowCar> _carIcon;
    engine::Handle<engine::Label> _count;
    LibraryItemPtr _libraryItem;
};

} // namespace brumvale
