#pragma once

#include "content/records/price_vo.h"
#include "ui/window/window_with_close_button.h"
#include "windows/buy_items/buy_items_window_item.h"
#include "windows/common/building_windows.h"
#include "windows/common/row_pool.h"

namespace brumvale {

/// Lists goods that the player needs, each with a button that buys what is missing: for a recipe, for a
/// collection, or to restock a building.
class BuyItemsWindow : public WindowWithCloseButton {
public:
    using ModeEnum = BuyItemsMode;

    void Build() override;
    /// The callback runs when the player closes the window, or when it closes itself after a purchase.
    /// Delivered items count as owned.
    void Initialize(const PriceList& neededItems, ModeEnum mode, engine::Callback callback, bool autoClose,
                    const PriceList& deliveredItems = {},
                    const GameFieldObjectPtr& gameFieldObject = nullptr);
    void InitializeAsRefillWindow(const GameFieldObjectPtr& gameFieldObject);

    ModeEnum Mode() const { return _mode; }
    void SetMode(ModeEnum mode);
    GameFieldObjectPtr GetGameFieldObject() const { return _gameFieldObject.lock(); }
    /// Of the window's own buttons.
    void Refresh();
    bool Completed() const;
    bool AllItemsBuyed() const;

    void ItemOnBuyClick(BuyItemsWindowItem& row);
    void ItemOnAskClick(BuyItemsWindowItem& row);
    void HandlerRefillClick();
    void ShowHelpArrowAuto(MissionRequirement* requirement, bool obligatory);

    bool CanClose() const override;
    void afterWindowShown() override;

private:
    void AddRow(const PriceVO& needed);
    void UpdateAfterClose();

    RowPool<BuyItemsWindowItem> _cache;
    engine::Handle<engine::Node> _footer;
    engine::Handle<ButtonWithText> _buttonFinish;
    engine::Handle<ButtonWithText> _buttonRefill;
    PriceList _neededItems;
    PriceList _deliveredItems;
    ModeEnum _mode = ModeEnum::BuyItems;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    bool _autoClose = false;
    engine::Callback _callback;
};

} // namespace brumvale
