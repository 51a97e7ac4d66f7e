/*
 * Lays out a scrolling row of cards and ties them to the store. Create makes the cards once, in
 * the order given; Initialize then looks up each card's product, hides the cards without one and
 * passes the discount and first-payment terms to the rest. A click comes back from the card
 * through BuyClick to HandlerBuyClick, which starts the purchase with the terms that card was last
 * bound with.
 */
#include "shop/bank/bank_window2_pane.h"

#include "content/globals/game_constants.h"
#include "content/player/player_self.h"
#include "engine/core/log.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "shop/bank/bank_window2.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using BundleID = BankWindowProductBundle::BundleID;

// The most extra items a bundle can show; a card fills only the places it was built with.
constexpr int kExtraItemPlaces = 3;
constexpr int kCardsInView = 4;
constexpr float kCardWidth = 196.0f;

bool IsBundle(BundleID bundle) {
    // Relies on the numbering of the enum: every id from Money20_bundle upwards counts as a
    // bundle, so a new plain card needs a number below it, or it gets places for extras.
    return static_cast<int>(bundle) >= static_cast<int>(BundleID::Money20_bundle);
}

} // namespace

kit::Element BankWindow2Pane::Create(std::string name, const std::vector<BundleID>& bundles,
                                     BankWindow2& parent) {
    using namespace kit;
    // Exactly four whole cards fit: 4 * 196 = 784, plus the three gaps between them and a margin
    // at each end.
    constexpr float kWidth =
        kCardsInView * kCardWidth + (kCardsInView - 1) * skin::kGap + 2 * skin::kListMargin;
    const Element list = ScrollRow(kWidth).Named("Cards");
    const Element pane = Column(list).Named(std::move(name));
    BankWindow2Pane& logic = pane.node().Add<BankWindow2Pane>();
    list.Into(logic._scroll);
    for (const BundleID bundle : bundles) {
        list.Add(BankWindowProductBundle::Create(bundle, IsBundle(bundle) ? kExtraItemPlaces : 0)
                     .Into(logic._bundles));
    }
    logic._parent = parent;
    return pane;
}

void BankWindow2Pane::Initialize() {
    GameController* controller = GameController::instance();
    // The money discount is the one used for all the cards, those that sell coins included.
    const DiscountVO* discount =
        controller ? controller->discounts().getDiscount(GameConstants::RESOURCE_MONEY, true) : nullptr;
    _discountVo = discount ? std::optional(*discount) : std::nullopt;
    const int percent = discount ? discount->value : 0;
    const bool firstPayment = controller && controller->playerSelf().firstPaymentBonusEnabled;
    for (const auto& card : _bundles) {
        const IBillingProductPtr product = BillingProxy::Instance().GetProduct(
            BankWindowProductBundle::ProductID(card->Bundle).value_or(""));
        // A null product hides the card and leaves its old binding untouched, so the product has
        // to be checked before Initialize, which dereferences it.
        card->node().SetActive(product != nullptr);
        if (product) {
            card->Initialize(product, percent, firstPayment);
            card->BuyClick = {this, &BankWindow2Pane::HandlerBuyClick};
        }
    }
}

void BankWindow2Pane::HandlerBuyClick(BankWindowProductBundle& card) {
    BillingProxy& billing = BillingProxy::Instance();
    if (!billing.Initialized()) {
        engine::LogError("billing doesn't initialized");
        // Nothing is queued: the click is dropped with a log entry, and the player has to press
        // again once billing is ready.
        return;
    }
    billing.InitiatePurchase(card.Product()->Id(), card.DiscountValue(), card.Multiplier());
}

void BankWindow2Pane::AnimateCards() {
    for (const auto& card : _bundles) {
        // Hidden cards have no product to show, so only the active ones are triggered.
        if (card->node().activeSelf()) {
            card->PlayOpenCardAnimation();
        }
    }
}

void BankWindow2Pane::ScrollTo(float position) {
    _scroll->SetFraction(position);
}

} // namespace brumvale
