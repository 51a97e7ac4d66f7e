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

/// Counts a deed that the finish requirements of the given type count once each, by the catalogue id that
/// they name, so that a mission is completed only for what was done while it ran.
void CountDeed(const Call& call, std::string_view requirementType, std::string_view id);

} // namespace brumvale::localserver
