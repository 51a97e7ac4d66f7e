#pragma once

#include "field/field_links.h"

namespace brumvale {

/// Lets the field's buildings see and change the player's garages.
class FieldTrafficLink final : public FieldTraffic {
public:
    int GetVehiclesOnDutyCountInGarage(const GameFieldObjectPtr& garage) const override;
    void ChangeGarageCapacity(PlayerSelf& player, int garageType, int delta) override;
};

} // namespace brumvale
