#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class ItemStage;

/// One place of a garage in its pop-up: a vehicle with its state or the time left of its trip, a free place
/// that offers to buy one, or the garage's upgrade. It only reports taps; the pop-up acts on them.
class GaragePopupItem : public engine::Component {
public:
    /// Each is raised with the row's vehicle, which is null for a free place and for the upgrade.
    engine::Signal<const VehicleVOPtr&> OnClick;
    engine::Signal<const VehicleVOPtr&> OnFindClick;
    engine::Signal<const VehicleVOPtr&> OnUpgradeClick;

    void Build();
    /// Without a vehicle the row is a free place, or with `upgrade` the garage's upgrade.
    void Initialize(const VehicleVOPtr& vehicle, bool onDuty, bool upgrade);
    /// Shows the price and the level of the building that the garage becomes.
    void SetUpgradeInfo(const LibraryItemPtr& garageItem);
    void InitializeIcon();
    /// Starts keeping the timer or the state up to date, once the pop-up is shown.
    void OnSetVisible();
    void SetStatusText();
    /// Makes it appear, each row at a pace of its own.
    void ShowAnimation();

    /// Null for a free place and for the upgrade.
    VehicleVOPtr Vehicle() const { return _vehicle.lock(); }
    /// The row's vehicle's catalogue item.
    LibraryItemPtr libraryItem() const;
    bool isVehicleSlot() const;
    /// Whether it was last shown as out on a trip.
    bool OnDuty() const { return _onDuty; }
    void SetOnDuty(bool onDuty);

    void HandlerClick();
    void HandlerFindClick();
    void HandlerUpgradeClick();

private:
    engine::Task KeepUpToDate();
    void ShowTripTime(const VehicleVO& vehicle);
    void ShowFindButton();

    engine::Handle<ItemStage> _assetIcon;
    engine::Handle<engine::Node> _busySlot;
    engine::Handle<engine::Node> _emptySlot;
    engine::Handle<engine::Node> _upgradeSlot;
    engine::Handle<ButtonWithPriceSprite> _buttonUpgrade;
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _txtInfo;
    engine::Handle<ProgressMeter> _progressBar;
    engine::Handle<engine::Label> _status;
    engine::Handle<ButtonWithText> _buttonFind;
    engine::Handle<engine::Node> _card;
    std::weak_ptr<VehicleVO> _vehicle;
    bool _onDuty = false;
};

} // namespace brumvale
