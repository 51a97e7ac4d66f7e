#pragma once

#include "engine/core/delegate.h"
#include "field/fwd.h"
#include "transport/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"
#include "windows/trips/trips_popup_trip_item.h"

namespace brumvale {

class VehicleLoadPopupTripDetails;

/// Stands beside a vehicle that waits at its garage for a cargo: a row for each trip that the vehicle can
/// make, with how much of the cargo the player has. A row opens the trip's details with a send button, which
/// hands the vehicle and the trip to the caller; a tap beside the pop-up takes the vehicle home again.
class VehicleLoadPopup : public WindowWithCloseButton, public IAutoFittingWindow {
public:
    using Callback = engine::Delegate<const VehicleVOPtr&, const TripVOPtr&>;

    void Build() override;
    /// The garage, which may be null, only helps to find where the vehicle stands.
    void Initialize(const GameFieldObjectPtr& garage, const VehicleVOPtr& vehicle, Callback callback);
    /// Points the pop-up at the vehicle, or at its garage while the vehicle is not on the field.
    void SetCorrectPosition(const GameFieldObjectPtr& garage);

    void OnCargoClick(TripsPopupTripItem& row);
    /// A list that is dragged or glides hides the details, which belong to a row that moves away.
    void OnScrollValueChanged();
    std::vector<TripsPopupTripItem*> Rows() const { return _elements.Rows(); }

    void afterWindowShown() override;
    void beforeWindowHidden() override;
    void onFaderClick() override;

private:
    void AddRows();
    void ShowTutorialArrow();
    void MoveTutorialArrowToSend(const TripsPopupTripItem& row);
    void ShowTutorialArrowAndScroll(const std::string& cargoId);
    void OnSendClick(const TripVOPtr& trip);

    engine::Handle<PopupAnchor> _anchor;
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<VehicleLoadPopupTripDetails> _tripDetails;
    RowPool<TripsPopupTripItem> _elements;
    Callback _callback;
    std::weak_ptr<VehicleVO> _vehicle;
};

} // namespace brumvale
