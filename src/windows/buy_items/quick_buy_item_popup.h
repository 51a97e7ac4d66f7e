#pragma once

#include "content/records/price_vo.h"
#include "engine/core/delegate.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/window/window_base.h"

namespace brumvale {

/// A bubble beside whatever lacks an item, which offers to buy it on the spot: the missing units of a cargo,
/// or a pack of fertiliser.
class QuickBuyItemPopup : public WindowBase {
public:
    enum class wtype { SHOP_ITEM, FERTILIZER };
    /// Is told the price paid and the count that was needed.
    using func = engine::Delegate<int, int>;

    /// Where the bubble's centre goes, and on which side it has a pointer.
    struct Placement {
        engine::Vec2 centre{0.0f};
        bool leftArrow = false;
        bool rightArrow = false;
    };

    void Build() override;
    void Initialize(const std::string& itemId, int cnt, func callback, engine::Node* parentElement);
    /// `index` is a row of the fertiliser table.
    void InitializeWithBooster(const std::string& itemId, int index, func callback,
                               engine::Node* parentElement);
    /// Beside the target, on the right if there is room, and within the screen. All is in pixels.
    static Placement GetCorrectPosition(engine::Vec2 target, engine::Vec2 halfSize, engine::Vec2 screen);

    void HandlerOkClick();
    void OnCancelClick();

    void OnLateFrame() override { UpdatePosition(); }
    void afterWindowShown() override;
    void onFaderClick() override { InvokeClose(); }

private:
    void Bind(const std::string& itemId, wtype type, func callback, engine::Node* parentElement);
    void ShowOffer();
    void UpdatePosition();
    bool Buy();
    void InvokeClose();
    engine::Task EnableCancelLater();
    engine::Task CloseLater();

    engine::Handle<ButtonWithPriceSprite> _button;
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Widget> _content;
    engine::Handle<engine::Node> _leftArrow;
    engine::Handle<engine::Node> _rightArrow;
    engine::Handle<engine::Label> _cnt;
    engine::Handle<AssetIcon> _icon;
    engine::Handle<ButtonWithText> _cancelTripButton;
    engine::Handle<engine::Node> _animatedArrow;
    engine::Handle<engine::Node> _targetTransform;
    func _callback;
    std::string _itemId;
    wtype _type = wtype::SHOP_ITEM;
    std::string _currency;
    int _price = 0;
    int _cntNeeded = 0;
    int _cntInsufficient = 0;
    int _index = 0;
    /// The purchase is made, and the bubble is about to close.
    bool _bought = false;
};

} // namespace brumvale
