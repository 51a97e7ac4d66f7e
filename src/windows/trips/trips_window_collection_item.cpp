/*
 * Shows one kind of vehicle with the number owned, counted afresh from the item's linked objects
 * whenever Initialize runs. Build must come first, as Initialize writes into its widgets.
 */
#include "windows/trips/trips_window_collection_item.h"

#include "content/catalogue/library_item.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/kit/kit.h"
#include "windows/trips/trips_window_car.h"

#include <fmt/format.h>

namespace brumvale {

void TripsWindowCollectionItem::Build() {
    using namespace kit;
    constexpr float kCarSize = 96.0f;
    MountRow(node(),
             Card(TripsWindowCar::Create(kCarSize).Into(_carIcon), Pill(Number().Named("Count").Into(_count)))
                 .AlignItems(Align::Center));
}

void TripsWindowCollectionItem::Initialize(const LibraryItemPtr& item) {
    _libraryItem = item;
    _carIcon->SetLibraryItem(item);
    const int count = GetVehiclesCount();
    // A limit below 1 is not shown: with 3 owned, a limit of 0 gives "3" and a limit of 5 gives
    // "3/5".
    _count->SetText(item->limit() < 1 ? std::to_string(count) : fmt::format("{}/{}", count, item->limit()));
    SetEnabled(count > 0);
}

int TripsWindowCollectionItem::GetVehiclesCount() const {
    return _libraryItem ? static_cast<int>(_libraryItem->linkedObjects<VehicleVO>().size()) : 0;
}

void TripsWindowCollectionItem::SetEnabled(bool enabled) {
    _carIcon->SetEnabled(enabled);
}

} // namespace brumvale
