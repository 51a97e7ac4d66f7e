#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/geometry/point.h"
#include "missions/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class AssetIcon;
class InventoryItem;

/// The bubble beside an entry of the inventory window, which offers to use it, or to sell or send some of it.
/// It only reports the choice; the window acts on it.
class InventoryPopup : public engine::Component {
public:
    enum class ModeEnum { Use, Sell };
    enum class ArrowsEnum { None, Left, Right };

    engine::Signal<InventoryItem&> UseItem;
    engine::Signal<InventoryItem&> SellItem;
    engine::Signal<InventoryItem&> SendItem;

    void Build();
    /// With `helpArrow`, the arrow comes to the bubble once that has appeared.
    void Show(InventoryItem& inventoryItem, bool helpArrow, MissionRequirement* helpMissionRequirement);
    /// Stops the countdown and forgets the help.
    void Hide();

    ModeEnum Mode() const { return _mode; }
    void SetMode(ModeEnum mode);
    /// Coins for one unit.
    int Price() const { return _price; }
    /// How many to sell: at least one, unless none is held.
    int CurrentValue() const { return _currentValue; }
    void SetCurrentValue(int value);
    void SetArrows(ArrowsEnum arrows);
    /// Moves the pointers up by that many units from the bubble's middle.
    void SetArrowsOffset(float offset);
    /// On the screen.
    Point PointButtonUse() const;
    Point PointButtonSell() const;

    void HandlerSellClick() { Raise(SellItem); }
    void HandlerSendClick() { Raise(SendItem); }
    void HandlerUseClick() { Raise(UseItem); }
    void HandlerChangeCount(int delta) { SetCurrentValue(_currentValue + delta); }
    void OnShowAnimationFinish();

private:
    kit::Element BuildUseBlock();
    kit::Element BuildSellBlock();
    void Raise(engine::Signal<InventoryItem&>& event);
    void Show(const LibraryItemPtr& libraryItem);
    void ShowUsable();
    void ShowForSale();
    double TimeLeft() const;
    engine::Task CountDown();

    engine::Handle<ButtonWithText> _btnSell;
    engine::Handle<ButtonWithText> _btnSend;
    engine::Handle<ButtonWithText> _btnUse;
    engine::Handle<engine::Label> _timeLeft;
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _description;
    engine::Handle<AssetIcon> _itemIcon;
    engine::Handle<engine::Label> _itemCount;
    engine::Handle<PriceElement> _reward;
    engine::Handle<ButtonWithText> _btnLeft;
    engine::Handle<ButtonWithText> _btnRight;
    engine::Handle<engine::Widget> _arrowLeft;
    engine::Handle<engine::Widget> _arrowRight;
    engine::Handle<engine::Node> _blockSell;
    engine::Handle<engine::Node> _blockUse;

    ModeEnum _mode = ModeEnum::Use;
    engine::Handle<InventoryItem> _inventoryItem;
    LibraryItemPtr _libraryItem;
    int _price = 0;
    int _maxValue = 0;
    int _currentValue = 0;
    bool _helpArrow = false;
    engine::Handle<MissionRequirement> _helpMissionRequirement;
};

} // namespace brumvale
