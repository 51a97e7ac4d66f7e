#pragma once

#include "localserver/api/call.h"

namespace brumvale::localserver {

/// The events on which a mission's generators draw for a drop, as its file names them.
namespace drop_events {
inline constexpr std::string_view kHarvest = "onHarvest";
inline constexpr std::string_view kVehicleCollect = "onVehicleCollect";
inline constexpr std::string_view kGuestVehicleCollect = "onGuestVehicleCollect";
inline constexpr std::string_view kBuildingCollect = "onBuildingCollect";
} // namespace drop_events

/// Counts an event on which the generators of running missions may draw once each.
void CountDropEvent(const Call& call, std::string_view event);

} // namespace brumvale::localserver
