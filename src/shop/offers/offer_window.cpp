/*
 * Builds and fills the money, coins and promo pack offers on a shared base. Each Show method takes
 * its single window, initializes it with the product and opens it as the main window. The base's
 * Fill stores the product and writes the common parts, and each subclass adds its own: an old
 * price and discount, or cards for extra items. HandlerBuyClick later sends the stored product's
 * id to billing, so Fill must have run before a tap can buy.
 */
#include "shop/offers/offer_window.h"

#include "content/globals/game_constants.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/numbers.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/marks.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

constexpr float kAmountIconSize = 80.0f;
constexpr float kAddGoodIconSize = 44.0f;
constexpr float kAddGoodCardWidth = 140.0f;
constexpr float kOldPriceSize = 24.0f;
/// How far the line through the old price stands in from the top and the bottom of its text.
constexpr float kStrikeInset = kOldPriceSize * 0.55f;
// Used negated as the side insets, which makes the line stick out past both ends of the old price.
constexpr float kStrikeOverhang = 6.0f;
/// The share of the old price that the new one is, as the offer advertises it.
constexpr float kNewPriceShare = 0.4f;

} // namespace

void UserInterface::ShowMoneyOfferWindow(const IBillingProductPtr& product) {
    auto& window = SingleWindow<MoneyOfferWindow>();
    window.Initialize(product);
    Windows().OpenMain(window);
}

void UserInterface::ShowCoinsOfferWindow(const IBillingProductPtr& product) {
    auto& window = SingleWindow<CoinsOfferWindow>();
    window.Initialize(product);
    Windows().OpenMain(window);
}

void UserInterface::ShowPromoPackOfferWindow(const IBillingProductPtr& product) {
    auto& window = SingleWindow<PromoPackOfferWindow>();
    window.Initialize(product);
    Windows().OpenMain(window);
}

// ---- what the offers share

std::optional<std::string> OfferWindow::GetResourceID(const IBillingProduct& product) {
    const std::string id = product.Id();
    // The order matters: an id holding both "coins" and "offer" counts as coins. The search is
    // case-sensitive and matches anywhere in the id.
    if (id.find("coins") != std::string::npos) {
        return std::string(GameConstants::RESOURCE_COINS);
    }
    if (id.find("money") != std::string::npos || id.find("offer") != std::string::npos) {
        return std::string(GameConstants::RESOURCE_MONEY);
    }
    return std::nullopt;
}

std::string OfferWindow::OldPrice(const IBillingProduct& product) {
    // A price of 4.99 divided by 0.4 is about 12.47, shown as 12 after the currency code. The
    // fraction is cut and not rounded.
    return fmt::format("{} {}", product.IsoCurrencyCode(),
                       TruncateToInt(product.LocalizedPrice() / kNewPriceShare));
}

std::string OfferWindow::NewPrice(const IBillingProduct& product) {
    return fmt::format("{} {}", product.IsoCurrencyCode(), product.LocalizedPrice());
}

kit::Element OfferWindow::AmountPicture() {
    using namespace kit;
    // The sizes around the icon follow from it: 80 gives 192 for the shine and 280 by 160 for the
    // twinkles.
    return PopIn(Shine(PriceTag(kAmountIconSize).Named("Amount").Into(_amount), kAmountIconSize * 2.4f)
                     .Add(Twinkles({kAmountIconSize * 3.5f, kAmountIconSize * 2}).Pin(anchor::kCenter)),
                 0.1f);
}

kit::Element OfferWindow::NewPriceText() {
    return kit::Text({}, skin::Outlined(34, skin::kDarkInk)).Named("NewPrice").Into(_newPrice);
}

kit::Element OfferWindow::BuyButton() {
    using namespace kit;
    // HandlerBuyClick is virtual, and a call through a pointer to a virtual member still picks the
    // override. The promo pack's button therefore runs its own handler although the base is named
    // here.
    return Button({}, Tone::Gold, {this, &OfferWindow::HandlerBuyClick})
        .Named("BuyButton")
        .MinSize(240)
        .Into(_buttonText);
}

kit::Element OfferWindow::AddGoods(std::size_t count) {
    using namespace kit;
    const Element row = Row().Named("AddGoods");
    for (std::size_t index = 0; index < count; ++index) {
        // The handle taken is that of the price inside the card, so the card itself is reached
        // later as the parent of that node.
        row.Add(Card(PriceTag(kAddGoodIconSize).Into(_addGoods)).MinSize(kAddGoodCardWidth));
    }
    return row;
}

void OfferWindow::Fill(const IBillingProductPtr& product, const std::optional<std::string>& resourceId) {
    _product = product;
    // A negative base value becomes 0 before the cast; otherwise -1 would turn into 4294967295.
    _amount->Initialize(PriceVO(resourceId.value_or(""),
                                static_cast<std::uint32_t>(std::max(product->ProductConfig().BaseValue, 0))),
                        false);
    _newPrice->SetText(NewPrice(*product));
    _buttonText->SetTitle(LocalTexts::BuyNow());
    SetTitle(LocalTexts::Offer());
}

void OfferWindow::ShowAddGood(std::size_t index, const PriceVO& item) {
    // The cards made by AddGoods set the limit. With three of them, a fourth item at index 3 is
    // logged and left out of the window, while the earlier ones stay.
    if (index >= _addGoods.size()) {
        engine::LogWarning("The offer has no place for its extra item {}", item.item);
        return;
    }
    _addGoods[index]->node().parent()->SetActive(true);
    _addGoods[index]->Initialize(item, true);
}

void OfferWindow::HandlerBuyClick() {
    AudioManager::PlaySpeedUp();
    BillingProxy& billing = BillingProxy::Instance();
    // Without ready billing the tap ends here, after the sound, and this method leaves the window
    // as it is.
    if (!billing.Initialized()) {
        engine::LogError("billing didn't initialized");
        return;
    }
    billing.InitiatePurchase(_product->Id(), 0, 1);
}

// ---- the money offer

void MoneyOfferWindow::Build() {
    using namespace kit;
    const Element amount = AmountPicture().Add(SaleTag().Height(56).Into(_discountValue));
    // Struck through, as an old price is.
    const Element oldPrice =
        Layers(Text({}, skin::Plain(kOldPriceSize, skin::kFaintInk)).Named("OldPrice").Into(_oldPrice))
            .Add(Element::Create("Strike")
                     .Frame(skin::kDivider)
                     .Tint(skin::kFaintInk)
                     .Fill({-kStrikeOverhang, kStrikeInset, -kStrikeOverhang, kStrikeInset})
                     .PassPointer())
            .AlignSelf(engine::Align::Center);
    // The inner column has no gap, which keeps the old price directly above the new one as a pair.
    Mount(Dialog({}, Column(amount, Column(oldPrice, NewPriceText()).Gap(0), BuyButton())));
}

void MoneyOfferWindow::Initialize(const IBillingProductPtr& product) {
    Fill(product, GetResourceID(*product));
    // The cast cuts the fraction; a discount of 0.6 reads "-60%".
    _discountValue->SetText(fmt::format("-{}%", static_cast<int>(discount * 100)));
    _oldPrice->SetText(OldPrice(*product));
}

// ---- the coins offer

void CoinsOfferWindow::Build() {
    using namespace kit;
    Mount(Dialog({}, Column(AmountPicture(), AddGoods(kAddGoods), NewPriceText(), BuyButton())));
}

void CoinsOfferWindow::Initialize(const IBillingProductPtr& product) {
    Fill(product, GetResourceID(*product));
    // If ProductConfig returns by value, binding this reference to a member of the result keeps
    // the whole entry alive to the end of the function. Passing the member through another call
    // first would lose that.
    const std::optional<PriceList>& extras = product->ProductConfig().AdditionalItems;
    if (extras) {
        for (std::size_t index = 0; index < extras->size(); ++index) {
            ShowAddGood(index, (*extras)[index]);
        }
    }
}

// ---- the first purchase's pack

void PromoPackOfferWindow::Build() {
    using namespace kit;
    Mount(Dialog({}, Column(Heading().Into(_txtLimited), AmountPicture(), AddGoods(kAddGoods), NewPriceText(),
                            BuyButton())));
}

void PromoPackOfferWindow::Initialize(const IBillingProductPtr& product) {
    const BillingConfig::Entry row = product->ProductConfig();
    // The resource comes from the config row, not from the words in the product id that
    // GetResourceID looks for.
    Fill(product, row.ResourceId);
    _txtLimited->SetText(VantrelTexts::TXT_WELCOME_OFFER_NEXT_TIME);
    // All cards are hidden first and ShowAddGood turns on those in use, so a pack with two extras
    // leaves the third card hidden.
    for (const auto& element : _addGoods) {
        element->node().parent()->SetActive(false);
    }
    if (row.AdditionalItems) {
        for (std::size_t index = 0; index < row.AdditionalItems->size(); ++index) {
            ShowAddGood(index, (*row.AdditionalItems)[index]);
        }
    }
}

void PromoPackOfferWindow::HandlerBuyClick() {
    // It closes before the purchase starts, so that whatever follows stands on its own.
    WindowsManager::Instance().CloseWindow(*this);
    // The base reads _product after the close, so closing must not clear it. If billing is not
    // ready, the window is gone all the same and only the log tells why.
    OfferWindow::HandlerBuyClick();
}

} // namespace brumvale
