#pragma once

#include "field/field_links.h"

namespace brumvale {

/// Passes the town's changes on to the session's missions, and lends the field their markers.
class FieldMissionLink final : public FieldMissionWatch {
public:
    void onPopulationChanged() override;
    void onEnergyChanged() override;
    engine::Node& TakeMarker(const std::shared_ptr<Mission>& mission, engine::SpritePtr icon) override;
    void RefreshMarker(engine::Node& marker) override;
    void ReturnMarker(engine::Node& marker) override;
};

} // namespace brumvale
