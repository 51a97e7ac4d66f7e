#pragma once

#include "content/records/price_vo.h"
#include "engine/widgets/fwd.h"
#include "shop/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string_view>

namespace brumvale {

class ButtonWithText;
class PriceElement;
struct BillingPurchase;

/// Shows what the safe holds and lets the player take it out: bought in the store, or, where ads pay for it,
/// opened with keys that watching ads earns, one key an ad. The mode and the buttons are chosen afresh at
/// each opening; while it is open only its own buttons change it.
class SafeWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize();

    void onFaderClick() override { OnCloseClick(); }
    void beforeWindowHidden() override { StopListening(); }

private:
    void FillCommon();
    void FillForProduct(IBillingProductPtr product);
    void FillForKeys(const PriceVO& keyPrice);
    void RefreshAdsButtons();

    void BuyoutHandler();
    void WatchAdForKeyHandler();
    void OpenSafeHandler();
    void OnKeyAdRewarded(std::string_view rewardType, double amount, std::string_view itemId);
    void OnPurchaseEnded(const BillingPurchase& purchase);
    void StopListening();

    engine::Handle<PriceElement> _priceElement;
    engine::Handle<engine::Label> _limit;
    engine::Handle<engine::Label> _description;
    engine::Handle<ButtonWithText> _buyoutButton;
    engine::Handle<ButtonWithText> _watchAdButton;
    engine::Handle<ButtonWithText> _openSafeButton;
    IBillingProductPtr _billingProduct;
    std::optional<PriceVO> _watchAdPrice;
};

} // namespace brumvale
