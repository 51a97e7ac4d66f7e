/*
 * Shows a confirmed purchase and launches its rewards into the game exactly once per Initialize at
 * most. The billing overload works out the amount, reading and emptying the safe where needed, and
 * passes it to the overload that fills the window. That one credits any purchase still pending,
 * stores the new one and clears _credited. The OK button, the hiding of the window and the next
 * Initialize all go through Credit, and the flag lets only the first of them act.
 */
#include "shop/purchase_complete/purchase_complete_window2.h"

#include "content/globals/game_constants.h"
#include "content/records/value_records.h"
#include "content/texts/vantrel_texts.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "shop/billing/billing_product.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kAmountIconSize = 72.0f;
constexpr float kExtraIconSize = 48.0f;
constexpr float kExtraCardWidth = 150.0f;
constexpr std::string_view kTooManyExtras = "Too much additional products, there is no more placeholders.";

} // namespace

void UserInterface::OpenPurchaseCompleteWindow(const IBillingProduct& product, const PaymentVO& payment,
                                               bool child) {
    auto& window = SingleWindow<PurchaseCompleteWindow2>();
    window.Initialize(&product, payment);
    Windows().Open(window, child);
}

void UserInterface::OpenPurchaseCompleteWindow(const PriceVO& product, const PriceList& additionalProducts,
                                               bool child) {
    auto& window = SingleWindow<PurchaseCompleteWindow2>();
    // The list converts to a filled optional. An empty list still hides the extras section, just
    // as having no list does.
    window.Initialize(product, additionalProducts);
    Windows().Open(window, child);
}

void PurchaseCompleteWindow2::Build() {
    using namespace kit;
    const Element amount =
        Shine(PriceTag(kAmountIconSize).Named("Amount").Into(_price), kAmountIconSize * 2.2f)
            .Add(Twinkles({kAmountIconSize * 3.5f, kAmountIconSize * 2}).Pin(anchor::kCenter));
    const Element extras = Row();
    // The array has a fixed size, so each card fills its own slot, and the names run from "Extra1"
    // to "Extra3".
    for (std::size_t index = 0; index < kPlaceholders; ++index) {
        extras.Add(Card(PriceTag(kExtraIconSize).Into(_additionalProducts[index]))
                       .Named(fmt::format("Extra{}", index + 1))
                       .MinSize(kExtraCardWidth));
    }
    Mount(Dialog({}, Column(Heading().Into(_thankYou), Caption().Into(_message), PopIn(amount, 0.1f),
                            extras.Into(_additionalProductsSection),
                            Row(Button({}, Tone::Primary, {this, &PurchaseCompleteWindow2::HandlerOkClick})
                                    .Named("OkButton")
                                    .MinSize(220)
                                    .Into(_okButton))))
              .Add(ConfettiBurst().Pin(anchor::kTop, {0, -150})));
}

void PurchaseCompleteWindow2::Initialize(const IBillingProduct* product, const PaymentVO& payment) {
    // A null product is allowed and means no extra items. The list is held by value, so it does
    // not depend on the product's config afterwards.
    const std::optional<PriceList> extras = product ? product->ProductConfig().AdditionalItems : std::nullopt;
    if (payment.itemId != GameConstants::SAFE) {
        Initialize(PriceVO(payment.itemId, payment.total), extras);
        return;
    }
    // The safe pays out what it holds, read before it is emptied.
    SafeManager& safe = GameController::Current().GetSafeManager();
    // A negative safe value counts as 0, since the cast to an unsigned type would make it huge.
    const PriceVO content(GameConstants::RESOURCE_MONEY,
                          static_cast<std::uint32_t>(std::max(safe.Value(), 0)));
    // Buying out before the value is read would lose the amount to show and credit.
    safe.Buyout();
    Initialize(content, extras);
}

void PurchaseCompleteWindow2::Initialize(const PriceVO& product,
                                         const std::optional<PriceList>& additionalProducts) {
    // A purchase that is still on show is the player's before the next one takes its place.
    Credit();
    // Must follow Credit, which still needs the old product and extras. If purchase B arrives
    // while A is on show, A is launched first, then B replaces it and waits with _credited false.
    _product = product;
    _additionalProductsData = additionalProducts;
    _credited = false;

    SetTitle(Texts::TXT_PURCHASE_COMPLETE_TITLE);
    _thankYou->SetText(Texts::TXT_PURCHASE_COMPLETE_THANK);
    _message->SetText(Texts::TXT_PURCHASE_COMPLETE_THANKYOU);
    _okButton->SetTitle(Texts::TXT_BTN_OK);
    _additionalProductsSection->SetActive(false);
    // The window is reused, so cards from an earlier purchase are hidden before the ones needed
    // now are turned on.
    for (const auto& placeholder : _additionalProducts) {
        placeholder->node().parent()->SetActive(false);
    }
    _price->Initialize(product, false);
    if (!additionalProducts || additionalProducts->empty()) {
        return;
    }
    _additionalProductsSection->SetActive(true);
    for (std::size_t index = 0; index < additionalProducts->size(); ++index) {
        // With five extras, indexes 0 to 2 get cards, and the warning is logged once at index 3.
        // The stored list keeps all five for Credit.
        if (index == kPlaceholders) {
            engine::LogWarning("{}", kTooManyExtras);
            break;
        }
        _additionalProducts[index]->node().parent()->SetActive(true);
        _additionalProducts[index]->Initialize((*additionalProducts)[index], true);
    }
}

void PurchaseCompleteWindow2::HandlerOkClick() {
    // Credit comes before the close so that the rewards start from a window still on show. When
    // the close then calls beforeWindowHidden, the flag is already set and nothing is launched
    // twice.
    Credit();
    WindowsManager::Instance().CloseWindow(*this);
}

// The flag is set before anything is launched, so a repeated call returns at once. It is set even
// when there is no game controller, so that purchase is not tried again from here.
void PurchaseCompleteWindow2::Credit() {
    // The server has credited the purchase already; without a session the next load brings it.
    if (std::exchange(_credited, true) || !GameController::instance()) {
        return;
    }
    BonusManager& bonuses = BonusManager::Instance();
    bonuses.GenerateBonusFromGUI(_product.item, _product.cnt, LaunchPointOf(_price->node()), true);
    if (!_additionalProductsData) {
        return;
    }
    // Runs over the stored list and not over the cards, so extras without a card are credited too.
    // With five extras, 0 to 2 start from their cards and 3 and 4 from the section.
    for (std::size_t index = 0; index < _additionalProductsData->size(); ++index) {
        const PriceVO& extra = (*_additionalProductsData)[index];
        // Those without a place of their own fly from the row.
        engine::Node& from =
            index < kPlaceholders ? _additionalProducts[index]->node() : *_additionalProductsSection;
        bonuses.GenerateBonusFromGUI(extra.item, extra.cnt, LaunchPointOf(from), false);
    }
}

} // namespace brumvale
