/*
 * Makes a card for one store product and shows what the player gets for the price. Create builds
 * the widgets once for a BundleID, and Initialize can then be called at each opening to bind the
 * product, discount and first-payment terms, so whatever an earlier binding changed has to be
 * undone there. The table kCards links each id to its product and title, and the static lookups
 * read from it. A press on the button is passed on through BuyClick, with the card itself as the
 * argument.
 */
#include "shop/bank/bank_window_product_bundle.h"

#include "content/globals/game_constants.h"
#include "content/rules/billing_products.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/widgets/label.h"
#include "shop/billing/billing_product.h"
#include "ui/kit/kit.h"
#include "ui/widgets/price_sprite.h"

namespace brumvale {
namespace {

using BundleID = BankWindowProductBundle::BundleID;

// The pane has a constant of the same value for the width of its view; change both together, or
// the view no longer fits whole cards.
constexpr float kCardWidth = 196.0f;
constexpr float kTitleHeight = 28.0f;
constexpr float kPictureSize = 104.0f;
constexpr float kAmountIconSize = 40.0f;
constexpr float kExtraIconSize = 30.0f;
constexpr engine::Color kFirstPaymentColor = engine::Color::Hex(0xFFFF20);
/// Cards open out of step, at 0.3 to 0.6 of the normal speed.
constexpr float kLeastCardSpeed = 0.3f;
constexpr float kCardSpeedSpread = 0.3f;

/// Every card of the bank: the store product it sells and, for a bundle, its title. A money bundle and the
/// coins bundle of the same rank share a title.
struct Card {
    BundleID bundle;
    std::string_view productId;
    // A text key, not the text itself; empty for a card that is not a bundle.
    std::string_view title;
};

// A new BundleID needs a row here. Without one, ProductID returns nothing, the title is empty and
// AllBundles leaves the card out.
constexpr Card kCards[] = {
    {BundleID::Money20, "money_20", {}},
    {BundleID::Money50, "money_50", {}},
    {BundleID::Money100, "money_100", {}},
    {BundleID::Money200, "money_200", {}},
    {BundleID::Money500, "money_500", {}},
    {BundleID::Money1000, "money_1000", {}},
    {BundleID::Coins1000, "coins_1000", {}},
    {BundleID::Coins2500, "coins_2500", {}},
    {BundleID::Coins5000, "coins_5000", {}},
    {BundleID::Coins10000, "coins_10000", {}},
    {BundleID::Coins25000, "coins_25000", {}},
    {BundleID::Coins50000, "coins_50000", {}},
    {BundleID::Money20_bundle, "money_20_bundle", "TXT_BANK_BUNDLE_FIRST_AID_PACK"},
    {BundleID::Money50_bundle, "money_50_bundle", "TXT_BANK_BUNDLE_STARTER_PACK"},
    {BundleID::Money100_bundle, "money_100_bundle", "TXT_BANK_BUNDLE_BIG_PACK"},
    {BundleID::Money200_bundle, "money_200_bundle", "TXT_BANK_BUNDLE_PROFI_PACK"},
    {BundleID::Money500_bundle, "money_500_bundle", "TXT_BANK_BUNDLE_MEGA_PACK"},
    {BundleID::Money1000_bundle, "money_1000_bundle", "TXT_BANK_BUNDLE_GIGA_PACK"},
    {BundleID::Coins1000_bundle, "coins_1000_bundle", "TXT_BANK_BUNDLE_FIRST_AID_PACK"},
    {BundleID::Coins2500_bundle, "coins_2500_bundle", "TXT_BANK_BUNDLE_STARTER_PACK"},
    {BundleID::Coins5000_bundle, "coins_5000_bundle", "TXT_BANK_BUNDLE_BIG_PACK"},
    {BundleID::Coins10000_bundle, "coins_10000_bundle", "TXT_BANK_BUNDLE_PROFI_PACK"},
    {BundleID::Coins25000_bundle, "coins_25000_bundle", "TXT_BANK_BUNDLE_MEGA_PACK"},
    {BundleID::Coins50000_bundle, "coins_50000_bundle", "TXT_BANK_BUNDLE_GIGA_PACK"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; it is null for
// an id without a row.
const Card* FindCard(BundleID bundle) {
    const auto* card = std::ranges::find(kCards, bundle, &Card::bundle);
    return card == std::end(kCards) ? nullptr : card;
}

} // namespace

kit::Element BankWindowProductBundle::Create(BundleID bundle, int placeholders) {
    const kit::Element card = kit::Card().Width(kCardWidth).AlignItems(kit::Align::Center);
    card.Named(ProductID(bundle).value_or("Card"));
    BankWindowProductBundle& logic = card.node().Add<BankWindowProductBundle>();
    // Set right at creation because Initialize finds the title by it and the pane finds the
    // product by it.
    logic.Bundle = bundle;
    logic.Build(placeholders);
    return card;
}

void BankWindowProductBundle::Build(int placeholders) {
    using namespace kit;
    skin::Font titleFont = skin::Plain(20, skin::kDarkInk);
    // A card built without places keeps the row hidden, so it takes part in the card with no
    // content.
    const Element extras = Row().Gap(skin::kSmallGap).Named("Extras").Hidden(placeholders == 0);
    for (int place = 0; place < placeholders; ++place) {
        extras.Add(PriceTag(kExtraIconSize).Named("Extra").Into(_additionalProducts));
    }
    // The amount's price tag is bound to two members: _mainProduct loads the resource and number,
    // and _amountText gives access to the style and colour of the same figure.
    Element(node()).Add(Text({}, titleFont).Height(kTitleHeight).Named("Title").Into(_titleText),
                        Disc(ItemIcon({}, kPictureSize).Into(_picture), kPictureSize + 24),
                        PriceTag(kAmountIconSize).Named("Amount").Into(_mainProduct).Into(_amountText),
                        extras,
                        Button({}, Tone::Primary, {this, &BankWindowProductBundle::HandlerBuyClick})
                            .Named("BuyButton")
                            .MinSize(kCardWidth - 30)
                            .Into(_buttonBuy));
    // The normal look is saved before any Initialize can recolour the amount, so that it can be
    // put back once the first payment is over.
    _amountStyle = _amountText->style();
    _amountColor = _amountText->color();
    using namespace engine::anim;
    // The card grows from 0.4 of its size, overshoots to 1.06 at 0.3 s and settles at 1 at 0.4 s.
    // PlayOpenCardAnimation sets this off and scales its time.
    Animate(node(), {State("Show", Scale({{0, 0.4f}, {0.3f, 1.06f, Ease::OutBack}, {0.4f, 1}}))});
}

std::optional<std::string> BankWindowProductBundle::ProductID(BundleID bundle) {
    const Card* card = FindCard(bundle);
    return card ? std::optional<std::string>(card->productId) : std::nullopt;
}

std::string BankWindowProductBundle::GetBundleTitleString(BundleID bundle) {
    const Card* card = FindCard(bundle);
    return card ? std::string(card->title) : std::string();
}

std::string BankWindowProductBundle::GetResourceID(std::string_view productId) {
    // Looks the product up in the configuration and not in the store, so it works without a bound
    // product. The id is returned as a copy because the row belongs to this local object.
    const BillingConfig config;
    const BillingConfig::Entry* row = config.Find(productId);
    return row ? row->ResourceId : std::string();
}

std::vector<BankWindowProductBundle::BundleID> BankWindowProductBundle::AllBundles() {
    std::vector<BundleID> bundles;
    for (const Card& card : kCards) {
        bundles.push_back(card.bundle);
    }
    return bundles;
}

void BankWindowProductBundle::Initialize(const IBillingProductPtr& product, int discountValue,
                                         bool firstPayment) {
    // The places are reused, so all are hidden first; otherwise a product with fewer extras would
    // keep showing some of the previous one's.
    for (const auto& placeholder : _additionalProducts) {
        placeholder->node().SetActive(false);
    }
    const std::string title = GetBundleTitleString(Bundle);
    // Plain cards have no key, so the lookup is skipped and the title is cleared.
    _titleText->SetText(title.empty() ? "" : VantrelTexts::Get(title));
    _product = product;
    _discountValue = discountValue;
    _firstPayment = firstPayment;
    const BillingConfig::Entry row = product->ProductConfig();
    // The discount and the first-payment bonus are already worked into this total, so it is the
    // number to show, not BaseValue.
    _totalValue = rules::ShownPurchaseAmount(row, discountValue, firstPayment);
    _buttonBuy->SetTitle(product->UserFriendlyText());
    const std::string& resource = row.ResourceId;
    _picture->LoadByResourceId(resource);
    _mainProduct->Initialize(PriceVO(resource, static_cast<std::uint32_t>(_totalValue)), false);
    if (firstPayment) {
        _mainProduct->SetTextColor(kFirstPaymentColor);
    } else {
        // Undoes the highlight that an earlier binding with the first-payment bonus may have left
        // on the amount.
        _amountText->SetStyle(_amountStyle);
        _amountText->SetColor(_amountColor);
    }
    const PriceList extras = row.AdditionalItems.value_or(PriceList{});
    // Stops at the shorter of the two lists. With three places, two extras leave the third hidden,
    // while five extras show only the first three; a card without places shows none.
    for (std::size_t place = 0; place < _additionalProducts.size() && place < extras.size(); ++place) {
        _additionalProducts[place]->Initialize(extras[place], true);
        _additionalProducts[place]->node().SetActive(true);
    }
}

void BankWindowProductBundle::HandlerBuyClick() {
    if (BuyClick) {
        BuyClick(*this);
    }
}

void BankWindowProductBundle::PlayOpenCardAnimation() {
    engine::Animator* animator = node().Get<engine::Animator>();
    // A random value of 0.5 gives 0.5 * 0.3 + 0.3 = 0.45, so the 0.4 s animation takes about 0.89
    // s. The speed is drawn anew for each card and each play.
    animator->SetSpeed(engine::RandomValue() * kCardSpeedSpread + kLeastCardSpeed);
    animator->SetTrigger("Show");
}

int BankWindowProductBundle::BaseValue() const {
    // Until Initialize has bound a product, this and the getters below return 0 or an empty
    // string.
    return _product ? _product->ProductConfig().BaseValue : 0;
}

int BankWindowProductBundle::ConstantDiscountValue() const {
    return _product ? _product->ProductConfig().ConstantDiscount : 0;
}

std::string BankWindowProductBundle::ResourceId() const {
    return _product ? _product->ProductConfig().ResourceId : "";
}

float BankWindowProductBundle::Price() const {
    return _product ? _product->LocalizedPrice() : 0;
}

std::string BankWindowProductBundle::Currency() const {
    return _product ? _product->IsoCurrencyCode() : "";
}

} // namespace brumvale
