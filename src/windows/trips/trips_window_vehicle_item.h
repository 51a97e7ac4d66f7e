#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// The row of one vehicle in the trips window and in the garage window.
class TripsWindowVehicleItem : public engine::Component {
public:
    void Refresh();
    void FillProgressBar();
};

} // namespace brumvale
