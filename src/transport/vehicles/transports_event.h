/*
 * Carries the vehicle concerned along with the event's type, so that a listener can tell what
 * happened and to which vehicle.
 */
#pragma once

#include "content/static_id.h"
#include "foundation/events/f_event.h"
#include "transport/fwd.h"

namespace brumvale {

/// Something has happened to a vehicle; dispatched by the TransportManager.
class TransportsEvent : public FEvent {
public:
    static constexpr StaticId VEHICLE_RETURNED = "vehicle_returned";
    static constexpr StaticId REWARD_COLLECTED = "reward_collected";
    static constexpr StaticId VEHICLE_GO_ON_DUTY = "vehicle_go_on_duty";
    static constexpr StaticId VEHICLE_STATE_CHANGED = "vehicle_state_changed";

    TransportsEvent(std::string_view type, VehicleVOPtr subject, bool bubbles = false,
                    bool cancelable = false)
        : FEvent(type, bubbles, cancelable), vehicle(std::move(subject)) {}

    // The copy shares the same vehicle, not a duplicate of it.
    std::unique_ptr<FEvent> clone() const override { return CloneOf(*this); }

    // A shared pointer, so the vehicle lives at least as long as the event.
    VehicleVOPtr vehicle;
};

} // namespace brumvale
