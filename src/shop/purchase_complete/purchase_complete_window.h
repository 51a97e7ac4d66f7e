#pragma once

#include "content/records/price_vo.h"
#include "engine/core/handle.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brumvale {

/// The older thanks for a purchase: an amount and the coupons that came with it. It only shows them; what
/// was bought is credited elsewhere.
class PurchaseCompleteWindow : public WindowWithCloseButton {
public:
    void Build() override;
    /// The bonus and the gift are not shown.
    void Initialize(const std::string& itemId, std::uint32_t total, std::uint32_t bonus,
                    std::uint32_t coupons, const std::optional<PriceVO>& gift);

    void onFaderClick() override { OnCloseClick(); }

private:
    engine::Handle<engine::Label> _message;
    engine::Handle<PriceElement> _price;
    engine::Handle<engine::Label> _thankYou;
    engine::Handle<engine::Node> _giftSection;
    engine::Handle<engine::Label> _couponsCount;
    engine::Handle<ButtonWithText> _okButton;
};

} // namespace brumvale
