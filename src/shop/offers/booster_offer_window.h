#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <string_view>

namespace brumvale {

/// Puts one booster before the player with exactly one way to get it going: use one from stock, or else buy
/// one for its shop price or, where the market calls for it, watch an ad for it. Every choice closes it.
class BoosterOfferWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(const LibraryItemPtr& booster);

    void HandlerUseClick();
    void HandlerBuyClick();
    void HandlerWatchAdClick();

    void onFaderClick() override { OnCloseClick(); }

    /// The booster's picture: "comix/" and its id without "item_".
    static std::string PictureAddress(std::string_view boosterId);

private:
    /// Uses one from stock, if there is one.
    void UseOne();
    void GetBoosterCallback(std::string_view rewardType, double amount, std::string_view libraryItemId);
    void CancelCallback();

    engine::Handle<AssetIcon> _picture;
    engine::Handle<ButtonWithText> _watchAdButton;
    engine::Handle<ButtonWithText> _useButton;
    engine::Handle<ButtonWithPrice> _buyButton;
    engine::Handle<engine::Label> _description;
    LibraryItemPtr _booster;
};

} // namespace brumvale
