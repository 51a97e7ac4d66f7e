#pragma once

#include "content/records/value_records.h"
#include "engine/core/delegate.h"
#include "engine/scene/task.h"
#include "engine/widgets/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string>

namespace brumvale {
namespace engine {
class Animator;
}
class BankWindow2Pane;

/// The bank, where the player buys premium currency and coins for real money: cards of the store's products
/// on two panes, the first for premium currency and the second, which the more-offers button leads to, for
/// bundles and coins. It shows the running money discount's countdown and, on the first payment, a banner of
/// its doubling. Built once and bound afresh at each opening.
class BankWindow2 : public WindowWithCloseButton {
public:
    void Build() override;
    /// `resourceId` chooses the pane: "item_money" the first, "item_coin" the second.
    void Initialize(const std::string& resourceId, engine::Callback closeCallback);
    void OnSwitchPanesClick();
    void StartAnimCardsMain();
    void StartAnimCardsExtended();

    void beforeWindowShown() override;
    void afterWindowShown() override;
    void afterWindowHidden() override;
    void onFaderClick() override {}

    BankWindow2Pane& mainPane() const { return *_mainPane; }
    BankWindow2Pane& extendedPane() const { return *_extendedPane; }

private:
    engine::Task AnimateCardsDelayed(std::string type);
    engine::Task SecondsTicker();
    /// Reads the money discount; none when it does not run.
    void ReadDiscount();
    void HidePanes();

    engine::Callback _closeCallback;
    engine::Handle<BankWindow2Pane> _mainPane;
    engine::Handle<BankWindow2Pane> _extendedPane;
    engine::Handle<engine::Animator> _contentAnimator;
    engine::Handle<engine::Node> _timerContainer;
    engine::Handle<engine::Label> _timerTextTitle;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<engine::Node> _firstBuyOffer;
    engine::Handle<ButtonWithText> _moreOffersText;
    engine::Handle<engine::Label> _1stBuyOfferTextLeft;
    engine::Handle<engine::Label> _1stBuyOfferTextRight;
    std::optional<DiscountVO> _discountVo;
    std::string _resourceId;
    bool _tickerPrepared = false;
    engine::TaskHandle _ticker;
    engine::TaskHandle _cardAnimation;
};

} // namespace brumvale
