#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class AssetIcon;
class TripsWindowCar;

/// What a vehicle on a trip carries.
class TripsWindowVehicleCargo : public engine::Component {
public:
    static kit::Element Create();
    void SetLibraryItem(const LibraryItemPtr& item);
    void SetCountText(std::string text);

private:
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Label> _countText;
};

/// The row of one vehicle in the trips window and in the garage window: its picture, its state, the progress
/// of its trip, and the button that moves it on, whichever step it waits for.
class TripsWindowVehicleItem : public engine::Component {
public:
    // Raised after the row's own action.
    engine::Signal<> SendClick;
    engine::Signal<> FuelClick;
    engine::Signal<> LoadClick;
    engine::Signal<> CollectRewardClick;
    engine::Signal<> RealClick;
    engine::Signal<> OilClick;

    void Build();
    /// The garage may be null.
    void Initialize(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& garage);
    void Refresh();
    void FillProgressBar();
    /// What a help arrow points at for the vehicle's state; null when there is nothing to press.
    engine::Node* GetButtonForHelp(bool useReal) const;

    VehicleVOPtr Vehicle() const { return _vehicle.lock(); }
    GameFieldObjectPtr Garage() const { return _garage.lock(); }

    void OnSendClick();
    void OnFuelClick();
    void OnLoadClick();
    void OnCollectRewardClick();
    void OnRealClick();
    void OnOilClick();

private:
    /// Taps the vehicle on the field, as the player would.
    bool UseVehicle(int state);
    void ShowVehicleAndCloseWindow();

    engine::Handle<TripsWindowCar> _tripsWindowCar;
    engine::Handle<TripsWindowVehicleCargo> _tripsWindowVehicleCargo;
    engine::Handle<engine::Node> _content;
    engine::Handle<ButtonWithText> _sendButton;
    engine::Handle<ButtonWithPrice> _buttonOil;
    engine::Handle<ButtonWithPrice> _buttonReal;
    engine::Handle<engine::Node> _onDutyBlock;
    engine::Handle<ProgressMeter> _progressSlider;
    engine::Handle<engine::Node> _arrow;
    engine::Handle<engine::Node> _iconStateLoad;
    engine::Handle<engine::Node> _iconStateFuel;
    engine::Handle<engine::Node> _iconStateCollect;
    engine::Handle<engine::Node> _speedUpText;
    engine::Handle<engine::Label> _speedUpLine1;
    std::weak_ptr<GameFieldObject> _garage;
    bool _onDuty = false;
    std::weak_ptr<VehicleVO> _vehicle;
};

} // namespace brumvale
