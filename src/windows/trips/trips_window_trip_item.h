#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class AssetIcon;
class TripsWindowCar;

/// The cargo of a trip, with how much of it the player has, and the button that sends the trip.
class TripsWindowTripCargo : public engine::Component {
public:
    static kit::Element Create(engine::Callback onSend);

    void SetLibraryItem(const LibraryItemPtr& item);
    void SetCount(int have, int required);
    bool Enough() const { return _have >= _required; }
    void SetButtonText(std::string text);
    engine::Node& Button() const;

private:
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Label> _countText;
    engine::Handle<ButtonWithText> _button;
    engine::Handle<engine::Node> _cbOk;
    LibraryItemPtr _libraryItem;
    int _have = 0;
    int _required = 0;
};

/// One trip that the player's vehicles can make: the vehicle, the cargo it takes, what it brings, the fuel it
/// needs and how long it takes. Its send button is reported to the pane.
class TripsWindowTripItem : public engine::Component {
public:
    engine::Signal<TripsWindowTripItem&> SendClick;

    void Build();
    /// The vehicle, if any, is the one that the trip is sent with.
    void Initialize(const TripVOPtr& trip, const VehicleVOPtr& vehicle);
    /// Brings the cargo at hand up to date.
    void Refresh();
    void UpdateVisualState();

    const TripVOPtr& Trip() const { return _trip; }
    VehicleVOPtr Vehicle() const { return _vehicle.lock(); }
    engine::Node& CargoElement() const;

    void OnSendClick() { SendClick.Emit(*this); }

private:
    engine::Handle<TripsWindowCar> _tripsWindowCar;
    engine::Handle<TripsWindowTripCargo> _tripsWindowTripCargo;
    engine::Handle<engine::Label> _produceText;
    engine::Handle<engine::Node> _produceContainer;
    engine::Handle<engine::Label> _requireText;
    engine::Handle<engine::Node> _requireContainer;
    engine::Handle<engine::Label> _timerText;
    TripVOPtr _trip;
    std::weak_ptr<VehicleVO> _vehicle;
    bool _iconInitialized = false;
};

} // namespace brumvale
