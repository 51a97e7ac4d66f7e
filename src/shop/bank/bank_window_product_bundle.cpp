#include "shop/bank/bank_window_product_bundle.h"

#include "content/globals/game_constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/widgets/label.h"
#include "shop/billing/billing_product.h"
#include "ui/kit/kit.h"
#include "ui/widgets/price_sprite.h"

namespace brumvale {
namespace {

using Ids = GameConstants;
using BundleID = BankWindowProductBundle::BundleID;

constexpr float kCardWidth = 196.0f;
constexpr float kTitleHeight = 28.0f;
constexpr float kPictureSize = 104.0f;
constexpr float kAmountIconSize = 40.0f;
constexpr float kExtraIconSize = 30.0f;
constexpr engine::Color kFirstPaymentColor = engine::Color::Hex(0xFFFF20);
/// Cards open out of step, at 0.3 to 0.6 of the normal speed.
constexpr float kLeastCardSpeed = 0.3f;
constexpr float kCardSpeedSpread = 0.3f;

constexpr const char* kProductIds[] = {
    "money_20",          "money_50",           "money_100",          "money_200",         "money_500",
    "money_1000",        "coins_1000",         "coins_2500",         "coins_5000",        "coins_10000",
    "coins_25000",       "coins_50000",        "money_20_bundle",    "money_50_bundle",   "money_100_bundle",
    "money_200_bundle",  "money_500_bundle",   "money_1000_bundle",  "coins_1000_bundle", "coins_2500_bundle",
    "coins_5000_bundle", "coins_10000_bundle", "coins_25000_bundle", "coins_50000_bundle"};

/// The six bundle titles, by rank; a money bundle and the coins bundle of the same rank share one.
constexpr std::string_view kBundleTitles[] = {
    "TXT_BANK_BUNDLE_FIRST_AID_PACK", "TXT_BANK_BUNDLE_STARTER_PACK", "TXT_BANK_BUNDLE_BIG_PACK",
    "TXT_BANK_BUNDLE_PROFI_PACK",     "TXT_BANK_BUNDLE_MEGA_PACK",    "TXT_BANK_BUNDLE_GIGA_PACK"};
constexpr int kRanks = 6;

} // namespace

kit::Element BankWindowProductBundle::Create(BundleID bundle, int placeholders) {
    const kit::Element card = kit::Card().Width(kCardWidth).AlignItems(kit::Align::Center);
    card.Named(ProductID(bundle).value_or("Card"));
    BankWindowProductBundle& logic = card.node().Add<BankWindowProductBundle>();
    logic.Bundle = bundle;
    logic.Build(placeholders);
    return card;
}

void BankWindowProductBundle::Build(int placeholders) {
    using namespace kit;
    skin::Font titleFont = skin::Plain(20, skin::kDarkInk);
    const Element extras = Row().Gap(skin::kSmallGap).Named("Extras").Hidden(placeholders == 0);
    for (int place = 0; place < placeholders; ++place) {
        extras.Add(PriceTag(kExtraIconSize).Named("Extra").Into(_additionalProducts));
    }
    Element(node()).Add(Text({}, titleFont).Height(kTitleHeight).Named("Title").Into(_titleText),
                        Disc(ItemIcon({}, kPictureSize).Into(_picture), kPictureSize + 24),
                        PriceTag(kAmountIconSize).Named("Amount").Into(_mainProduct).Into(_amountText),
                        extras,
                        Button({}, Tone::Primary, {this, &BankWindowProductBundle::HandlerBuyClick})
                            .Named("BuyButton")
                            .MinSize(kCardWidth - 30)
                            .Into(_buttonBuy));
    _amountStyle = _amountText->style();
    _amountColor = _amountText->color();
    using namespace engine::anim;
    Animate(node(), {State("Show", Scale({{0, 0.4f}, {0.3f, 1.06f, Ease::OutBack}, {0.4f, 1}}))});
}

std::optional<std::string> BankWindowProductBundle::ProductID(BundleID bundle) {
    const auto index = static_cast<std::size_t>(bundle);
    if (index >= std::size(kProductIds)) {
        return std::nullopt;
    }
    return kProductIds[index];
}

std::string BankWindowProductBundle::GetBundleTitleString(BundleID bundle) {
    const auto index = static_cast<int>(bundle);
    const int firstBundle = static_cast<int>(BundleID::Money20_bundle);
    if (index < firstBundle || index > static_cast<int>(BundleID::Coins50000_bundle)) {
        return {};
    }
    return std::string(kBundleTitles[(index - firstBundle) % kRanks]);
}

std::string BankWindowProductBundle::GetResourceID(std::string_view productId) {
    if (productId.find("coins") != std::string_view::npos) {
        return Ids::RESOURCE_COINS;
    }
    if (productId.find("money") != std::string_view::npos) {
        return Ids::RESOURCE_MONEY;
    }
    return {};
}

void BankWindowProductBundle::Initialize(const IBillingProductPtr& product, int discountValue,
                                         bool firstPayment) {
    for (const auto& placeholder : _additionalProducts) {
        placeholder->node().SetActive(false);
    }
    const std::string title = GetBundleTitleString(Bundle);
    _titleText->SetText(title.empty() ? "" : VantrelTexts::Get(title));
    _product = product;
    _discountValue = discountValue;
    _firstPayment = firstPayment;
    const BillingConfig::Entry row = product->ProductConfig();
    _totalValue = rules::ShownPurchaseAmount(row, discountValue, firstPayment);
    _buttonBuy->SetTitle(product->UserFriendlyText());
    const std::string resource = GetResourceID(product->Id());
    _picture->LoadByResourceId(resource);
    _mainProduct->Initialize(PriceVO(resource, static_cast<std::uint32_t>(_totalValue)), false);
    if (firstPayment) {
        _mainProduct->SetTextColor(kFirstPaymentColor);
    } else {
        _amountText->SetStyle(_amountStyle);
        _amountText->SetColor(_amountColor);
    }
    const PriceList extras = row.AdditionalItems.value_or(PriceList{});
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
    animator->SetSpeed(engine::RandomValue() * kCardSpeedSpread + kLeastCardSpeed);
    animator->SetTrigger("Show");
}

int BankWindowProductBundle::BaseValue() const {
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
