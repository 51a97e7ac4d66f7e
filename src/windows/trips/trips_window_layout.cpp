/*
 * Builds the scrolling list and the card title that several views share, and tells which vehicle
 * states count as on duty.
 */
#include "windows/trips/trips_window_layout.h"

#include "transport/vehicles/vehicle_vo.h"
#include "ui/kit/kit.h"

namespace brumvale {

engine::ScrollView& MountTripsList(engine::Node& pane) {
    using namespace kit;
    const Element list =
        BareScroller(engine::ScrollDirection::Vertical, kTripsListRowSize.x, kTripsListHeight);
    Element(pane).With<engine::Stack>(Align::Center, Align::Center).Add(list);
    // The view is already inside the pane; the caller fills it with rows.
    return list.Get<engine::ScrollView>();
}

kit::Element CardTitle() {
    constexpr float kSize = 21.0f;
    constexpr float kLineHeight = 1.1f;
    // Two lines of 21 * 1.1 = 23.1 and 2 to spare make 48.2, kept for short names too.
    constexpr float kRoom = 2 * kSize * kLineHeight + 2;
    skin::Font font = skin::Plain(kSize);
    font.style.wrap = true;
    font.style.lineHeight = kLineHeight;
    return kit::Text({}, font).Height(kRoom).Named("Title");
}

bool ShownOnDuty(int state) {
    return state == VehicleVO::STATE_ON_DUTY || state == VehicleVO::STATE_ANIMATING_OUT ||
           state == VehicleVO::STATE_ANIMATING_RETURN || state == VehicleVO::STATE_SPEEDED_UP_OIL ||
           state == VehicleVO::STATE_SPEEDED_UP_REAL;
}

} // namespace brumvale
