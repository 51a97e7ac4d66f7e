#pragma once

#include "content/records/price_vo.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"
#include "windows/finish_building/finish_building_popup_item.h"

namespace brumvale {

class VehicleLoadPopupTripDetails;

/// Floats over a building that waits for goods before it can open. The player can buy what is missing, have a
/// special vehicle bring it, or finish the building once all is there.
class FinishBuildingWithItemsPopup : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(const GameFieldObjectPtr& gameFieldObject);
    void Refresh();
    /// Its place in the finish list, or -1.
    int GetItemIndex(const LibraryItemPtr& libraryItem) const;

    void HandlerBuyAllClick();
    void HandlerFinishClick();
    void onFaderClick() override;

    // ---- deliveries: finish_building_delivery.cpp

    void ItemOnDeliverClick(const LibraryItemPtr& libraryItem);
    void ItemOnDeliverDisabledClick(const LibraryItemPtr& libraryItem);
    void OnSpecialTripSelected(const TripVOPtr& trip);
    /// Draws one of the vehicle's best trip recipes that suit the building; 0 when none does.
    static int GenerateRecipe(const LibraryItem& vehicle, const LibraryItem& building);
    /// Whether the vehicle has a trip recipe that may bring goods to the building.
    static bool CanDeliverTo(const LibraryItem& vehicle, const LibraryItem& building);
    static bool IsRecipesContainsZeroes(const std::vector<int>& ids);
    /// Below, at or above 0, as the level of x is to that of y.
    static int RecipeComparisonByLevel(const RecipeNew& x, const RecipeNew& y);

private:
    /// Owned and delivered.
    int InStock(const PriceVO& needed) const;
    int Missing(const PriceVO& needed) const;
    void AddSlot(const LibraryItemPtr& item, const PriceVO& needed);

    /// Draws the building's recipe ids, and tells the server, unless it has one for each good.
    void EnsureRecipeIds(GameFieldObject& building, const VehicleVO& vehicle) const;
    /// The trip that brings the selected good; null, with an error, when there is no recipe for it.
    TripVOPtr TripForSelectedItem(const VehicleVOPtr& vehicle) const;

    engine::Handle<PopupAnchor> _anchor;
    engine::Handle<ButtonWithText> _buttonFinish;
    engine::Handle<ButtonWithPrice> _buttonBuyAll;
    engine::Handle<VehicleLoadPopupTripDetails> _tripDetails;
    RowPool<FinishBuildingPopupItem> _items;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    PriceList _neededItems;
    LibraryItemPtr _selectedItem;
    int _totalPrice = 0;
};

} // namespace brumvale
