#pragma once

#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

/// A tap on a vehicle: fuels it, loads it or collects its reward, whichever it waits for.
class ActionUseVehicle : public Action {
public:
    explicit ActionUseVehicle(VehicleVOPtr vehicle, bool autoClick = false);

    void onActionStart() override;
};

} // namespace brumvale
