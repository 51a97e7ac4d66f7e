#pragma once

#include "content/records/price_vo.h"
#include "engine/core/handle.h"
#include "engine/widgets/fwd.h"
#include "shop/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <array>
#include <optional>

namespace brumvale {

struct PaymentVO;

/// Thanks the player for a purchase that the server has confirmed and shows what it gives: the main amount
/// and the product's extra items. What it shows reaches the inventory once, as rewards that fly to the HUD:
/// from the OK button, and from any other way the window closes or is replaced by the next purchase's.
class PurchaseCompleteWindow2 : public WindowWithCloseButton {
public:
    /// Extra items beyond these are credited all the same, without a place of their own.
    static constexpr std::size_t kPlaceholders = 3;

    void Build() override;
    /// For a purchase of the safe the amount is the safe's content, which is emptied here.
    void Initialize(const IBillingProduct* product, const PaymentVO& payment);
    void Initialize(const PriceVO& product, const std::optional<PriceList>& additionalProducts);
    void HandlerOkClick();

    void beforeWindowHidden() override { Credit(); }

private:
    /// Launches whatever has not been credited yet, each from its place in the window.
    void Credit();

    engine::Handle<engine::Label> _message;
    engine::Handle<PriceElement> _price;
    engine::Handle<engine::Label> _thankYou;
    engine::Handle<engine::Node> _additionalProductsSection;
    engine::Handle<ButtonWithText> _okButton;
    std::array<engine::Handle<PriceElement>, kPlaceholders> _additionalProducts;
    PriceVO _product;
    std::optional<PriceList> _additionalProductsData;
    /// Nothing waits to be credited.
    bool _credited = true;
};

} // namespace brumvale
