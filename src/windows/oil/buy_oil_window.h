/*
 * Holds one built window together across its openings: Build lays out the frame, and
 * beforeWindowShown fills it through Initialize and RefreshCounter.
 */
#pragma once

#include "foundation/fwd.h"
#include "gameplay/rewards/bonus_target_provider.h"
#include "ui/window/window_with_close_button.h"
#include "windows/oil/buy_oil_window_item.h"

#include <vector>

namespace brumvale {

namespace engine {
class Animator;
}

/// The fuel shop: three packs, a full tank for a video, and a gauge on which the fuel lands.
class BuyOilWindow : public WindowWithCloseButton, public IBonusTargetProvider {
public:
    void Build() override;

    bool CanClose() const override;
    void beforeWindowShown() override;
    void beforeWindowHidden() override;
    // Gives the gauge's icon for oil and null for other targets.
    engine::Node* GetTargetTransform(BonusTargetType targetType) override;

private:
    void Initialize();
    void RefreshCounter();
    void HandlerBuyOrUseClick();
    void handlerDiscountsTimeIsOver();
    void ItemAdsOnWatchAdClick();

    engine::Handle<engine::Node> _itemsContainer;
    engine::Handle<engine::Label> _description;
    engine::Handle<ProgressMeter> _counter;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Node> oilBonusTarget;
    // One card for each row of the pack table, in the same order; empty until the first opening.
    std::vector<engine::Handle<BuyOilWindowItem>> _items;
    engine::Handle<BuyOilWindowItemAds> _itemAds;
    // The oil held when the gauge was last refreshed.
    int _countPrev = 0;
};

} // namespace brumvale
