#pragma once

#include "field/fwd.h"
#include "missions/fwd.h"
#include "transport/fwd.h"
#include "transport/ui/garage_popup_item.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

namespace brumvale {

/// Floats over a garage building: a strip with a place for each of its vehicles, showing the vehicle's state
/// or the time left of its trip, a place to buy one while there is room, and the garage's upgrade. From it
/// the player sends an idle vehicle on a trip, finds one that is out, buys one or upgrades the garage.
class GaragePopup : public WindowWithCloseButton, public IAutoFittingWindow {
public:
    void Build() override;
    /// The arrow goes to the vehicle's place once the pop-up has appeared, or to the place that the
    /// requirement asks for.
    void Initialize(const GameFieldObjectPtr& garage, const VehicleVOPtr& showVehicle,
                    MissionRequirement* requirement);
    /// Brings the first place of that vehicle's kind into view and points at it.
    void ShowArrowOnVehicle(const VehicleVOPtr& vehicle, MissionRequirement* requirement);
    void Hide();

    /// Those that stand for a vehicle, in the order shown.
    std::vector<GaragePopupItem*> VehicleRows() const;

    void afterWindowShown() override;
    void onFaderClick() override;

private:
    GaragePopupItem& AddRow(const VehicleVOPtr& vehicle, bool onDuty, bool upgrade);
    /// The first place that stands for a vehicle of that kind.
    GaragePopupItem* RowOfKind(const LibraryItemPtr& vehicleItem) const;
    void ShowArrowOnRow(GaragePopupItem& row, MissionRequirement* requirement, bool obligatory);
    /// Leaves room for a whole number of places, and for no more than there are.
    void FitStrip(int rows);

    void OnCarSelected(const VehicleVOPtr& vehicle);
    void OnFind(const VehicleVOPtr& vehicle);
    void OnAddSlot(const VehicleVOPtr& vehicle);
    void OnUpgrade(const VehicleVOPtr& vehicle);

    engine::Handle<PopupAnchor> _anchor;
    engine::Handle<engine::ScrollView> _scrollRect;
    RowPool<GaragePopupItem> _cache;
    std::weak_ptr<GameFieldObject> _garage;
    VehicleList _vehicles;
    LibraryItemPtr _nextLibraryItem;
    std::weak_ptr<VehicleVO> _showVehicle;
    engine::Handle<MissionRequirement> _missionRequirement;
};

} // namespace brumvale
