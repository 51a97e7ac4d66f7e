/*
 * Shows a bought amount and the coupons that came with it, with one button to dismiss it. Build
 * creates the empty parts and keeps their handles, and Initialize writes the texts and numbers
 * into them before the window opens.
 */
#include "shop/purchase_complete/purchase_complete_window.h"

#include "content/texts/vantrel_texts.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kAmountIconSize = 64.0f;

} // namespace

void UserInterface::OpenPurchaseCompleteWindow(const std::string& itemId, std::uint32_t total,
                                               std::uint32_t bonus, std::uint32_t coupons,
                                               const std::optional<PriceVO>& gift, bool child) {
    // One window is reused for each call, so Initialize sets the coupon row's visibility both
    // ways.
    auto& window = SingleWindow<PurchaseCompleteWindow>();
    window.Initialize(itemId, total, bonus, coupons, gift);
    Windows().Open(window, child);
}

void PurchaseCompleteWindow::Build() {
    using namespace kit;
    // The handle covers the whole row, so the icon and the number are switched together.
    const Element coupons = Row(Icon("icons/coupon"), Number().Into(_couponsCount)).Into(_giftSection);
    Mount(
        Dialog({}, Column(Heading().Into(_thankYou),
                          Card(PriceTag(kAmountIconSize).Named("Amount").Into(_price)).Frame(skin::kCardGold),
                          Caption().Into(_message), coupons,
                          Row(Button({}, Tone::Primary, {this, &PurchaseCompleteWindow::OnCloseClick})
                                  .Named("OkButton")
                                  .MinSize(220)
                                  .Into(_okButton)))));
}

void PurchaseCompleteWindow::Initialize(const std::string& itemId, std::uint32_t total,
                                        std::uint32_t /*bonus*/, std::uint32_t coupons,
                                        const std::optional<PriceVO>& /*gift*/) {
    SetTitle(Texts::TXT_PURCHASE_COMPLETE_TITLE);
    // Zero coupons hide the row, so the "+0" written below is not seen; 5 coupons show "+5".
    _giftSection->SetActive(coupons != 0);
    _thankYou->SetText(Texts::TXT_PURCHASE_COMPLETE_THANK);
    _message->SetText(Texts::TXT_PURCHASE_COMPLETE_COUPONS);
    _price->Initialize(PriceVO(itemId, total), false);
    _couponsCount->SetText("+" + std::to_string(coupons));
    _okButton->SetTitle(Texts::TXT_BTN_OK);
}

} // namespace brumvale
