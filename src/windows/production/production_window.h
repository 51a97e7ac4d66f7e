#pragma once

#include "ui/window/window_with_close_button.h"
#include "windows/common/building_windows.h"
#include "windows/common/row_pool.h"
#include "windows/production/production_window_item.h"

namespace brumvale {

/// The recipes of an idle factory or packing plant, followed by those that its upgrades would add. Every
/// choice goes to the game controller.
class ProductionWindow : public WindowWithCloseButton, public IRefreshable, public IWindowFieldObjectUpgrade {
public:
    /// Locked recipes are listed only up to this many slots in all.
    static constexpr std::size_t MaxSlots = 16;

    void Build() override;

    GameFieldObjectPtr GetGameFieldObject() const override { return _gameFieldObject.lock(); }
    /// Rebuilds the list; it stays empty for anything that has no recipes.
    void SetGameFieldObject(const GameFieldObjectPtr& building);
    bool CanUpgrade() const;
    /// The enabled ones.
    static std::vector<RecipeVOPtr> FilterRecipes(const std::vector<RecipeVOPtr>& recipes);

    void Refresh() override;
    void UpgradeClickHandler() override;
    void ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) override;
    void ShowHelpArrowOnSlotWithItemId(std::string_view itemId, MissionRequirement* requirement,
                                       bool obligatory);

    void afterWindowShown() override;
    void beforeWindowHidden() override;
    void afterWindowHidden() override;

private:
    void AddSlots(const LibraryItemPtr& level);
    void AddSlot(const RecipeVOPtr& recipe, bool unlocked);

    engine::Handle<ShopAssetIcon> _picture;
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<ButtonWithText> _upgradeButton;
    RowPool<ProductionWindowItem> _cache;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
};

} // namespace brumvale
