/*
 * Fills a tab of the older bank with product rows and runs the window's countdown while that tab
 * is enabled. Initialize takes the tab's resource, reads its discount, filters the store's
 * products and binds one cached row to each; OnEnable and OnDisable then start and stop the
 * ticker. The rows only display and report clicks, and the pane makes the purchase. Initialize has
 * to run before OnEnable for the timer to be set, since both rely on _resourceId and _discountVo.
 */
#include "shop/bank/bank_window_pane.h"

#include "content/globals/game_constants.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "engine/widgets/line_layout.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using TabEnum = BankWindowTab::TabEnum;

constexpr float kSecondsBetweenTicks = 1.0f;
constexpr float kListWidth = 820.0f;
constexpr float kListHeight = 330.0f;
constexpr float kIconSize = 40.0f;
/// The percentages that have a badge of their own.
constexpr int kBadgedDiscounts[] = {0, 10, 20, 30};

kit::Element Figure(std::string name, const skin::Font& font) {
    const kit::Element text = kit::Text({}, font).Named(std::move(name));
    // The element takes its label by reference in the constructor, so the text node has to exist
    // before it is added.
    text.node().Add<BankWindowRowElement>(*text.node().Get<engine::Label>());
    return text;
}

bool FirstPayment() {
    const GameController* controller = GameController::instance();
    // Without a controller there is no bonus, and the rows show plain amounts.
    return controller && controller->playerSelf().firstPaymentBonusEnabled;
}

} // namespace

void BankWindowRowElement::SetValue(const std::string& value) {
    _text->SetText(value);
}

void BankWindowRow::Build() {
    using namespace kit;
    const skin::Font figure = skin::Plain(24, skin::kDarkInk);
    const skin::Font badge = skin::Outlined(20);
    Element(node())
        .With<engine::Row>(skin::kGap)
        .Frame(skin::kCard)
        .Pad({16, 10, 16, 13})
        .AlignItems(Align::Center)
        .Add(ItemIcon({}, kIconSize).Into(_icon), Figure("Base", figure).Into(_base),
             Figure("ConstantDiscount0", badge).Into(_constandDiscount0),
             Figure("ConstantDiscount10", badge).Into(_constandDiscount10),
             Figure("ConstantDiscount20", badge).Into(_constandDiscount20),
             Figure("ConstantDiscount30", badge).Into(_constandDiscount30),
             Figure("Discount", badge).Into(_discount), Spacer(),
             Figure("MultiplierX2", badge).Into(_multiplierX2),
             Figure("Total", skin::Outlined(26)).Into(_total),
             Row(Text({}, figure).Named("Price").Into(_priceText),
                 Caption().Named("Currency").Into(_currencyText)),
             Button({}, Tone::Primary, {this, &BankWindowRow::HandlerBuyClick})
                 .Named("BuyButton")
                 .Into(_buttonBuy))
        .Width(kListWidth - 2 * skin::kListMargin);
    // These captions never change, so they are written once here; Initialize only switches their
    // nodes on and off.
    _multiplierX2->SetValue("x2");
    _constandDiscount0->SetValue("+0%");
    _constandDiscount10->SetValue("+10%");
    _constandDiscount20->SetValue("+20%");
    _constandDiscount30->SetValue("+30%");
}

// Rows are reused, so each call must set every figure and every badge again, or values of the
// previous product would remain. The product must not be null.
void BankWindowRow::Initialize(const IBillingProductPtr& product, int discountValue, bool firstPayment) {
    _product = product;
    _discountValue = discountValue;
    _firstPayment = firstPayment;
    const BillingConfig::Entry row = product->ProductConfig();
    _totalValue = rules::ShownPurchaseAmount(row, discountValue, firstPayment);
    _icon->LoadByResourceId(row.ResourceId);
    _base->SetValue(std::to_string(row.BaseValue));
    const std::optional<int> badge = ShownConstantDiscount();
    // Comparing an empty optional with a number gives false, so a percentage without a badge hides
    // all four. A constant bonus of 20 shows only "+20%"; one of 15 shows none.
    _constandDiscount0->node().SetActive(badge == 0);
    _constandDiscount10->node().SetActive(badge == 10);
    _constandDiscount20->node().SetActive(badge == 20);
    _constandDiscount30->node().SetActive(badge == 30);
    _discount->node().SetActive(discountValue > 0);
    // The text is set even while the figure is hidden at 0, which does no harm because the node's
    // activity alone decides what is seen.
    _discount->SetValue(fmt::format("+{}", discountValue));
    _total->SetValue(std::to_string(_totalValue));
    _multiplierX2->node().SetActive(firstPayment);
    _priceText->SetText(fmt::format("{}", product->LocalizedPrice()));
    _currencyText->SetText(product->IsoCurrencyCode());
    _buttonBuy->SetTitle(VantrelTexts::TXT_SHOP_BTN_BUY);
}

std::optional<int> BankWindowRow::ShownConstantDiscount() const {
    const int percent = _product ? _product->ProductConfig().ConstantDiscount : 0;
    // A row without a product counts as 0 percent, and since 0 has a badge, the result is 0 and
    // not empty.
    return std::ranges::find(kBadgedDiscounts, percent) != std::end(kBadgedDiscounts) ? std::optional(percent)
                                                                                      : std::nullopt;
}

void BankWindowRow::HandlerBuyClick() {
    if (BuyClick) {
        BuyClick(*this);
    }
}

void BankWindowPane::Build() {
    using namespace kit;
    const Element list = ScrollColumn(kListWidth, kListHeight).Named("Rows");
    const Element cache = Element::Create("Cache").Hidden();
    Element(node()).Add(list, cache);
    _listContainer = &list.node().Get<engine::ScrollView>()->content();
    _cacheContainer = &cache.node();
    // The cache makes a row through this function, so Build runs once per row and not at each
    // binding. Unused rows live under the hidden container.
    _cache.emplace(
        []() -> BankWindowRow& {
            BankWindowRow& row = engine::Node::Create("BankWindowRow").Add<BankWindowRow>();
            row.Build();
            return row;
        },
        _cacheContainer.get());
}

void BankWindowPane::Initialize(const BankWindowTab& tab) {
    // The old rows go back first so that the loop below can take them again. _rows is cleared with
    // them, as its handles would otherwise name rows that are no longer in the list.
    _cache->ReturnToCacheAll();
    _rows.clear();
    if (tab.Tab() != TabEnum::Money && tab.Tab() != TabEnum::Coins) {
        return;
    }
    // Must be set before ReadDiscount, which asks for the discount of _resourceId: each tab counts
    // down its own resource's discount.
    _resourceId = tab.Tab() == TabEnum::Money ? GameConstants::RESOURCE_MONEY : GameConstants::RESOURCE_COINS;
    ReadDiscount();
    const int percent = _discountVo ? _discountVo->value : 0;
    const bool firstPayment = FirstPayment();
    // The list runs in the store's order while the first-payment bonus is on and reversed
    // otherwise: products A, B, C then show as C, B, A.
    for (const IBillingProductPtr& product : GetProducts(_resourceId, !firstPayment)) {
        BankWindowRow& row = _cache->GetFromCache();
        // A row from the cache sits under the hidden container, so it has to be moved to the list
        // to be seen.
        row.node().SetParent(_listContainer.get());
        row.node().SetActive(true);
        row.Initialize(product, percent, firstPayment);
        row.BuyClick = {this, &BankWindowPane::HandlerBuyClick};
        _rows.emplace_back(row);
    }
}

std::vector<IBillingProductPtr> BankWindowPane::GetProducts(const std::string& resourceId, bool reverse) {
    BillingProxy& billing = BillingProxy::Instance();
    if (!billing.Initialized()) {
        return {};
    }
    std::vector<IBillingProductPtr> products;
    for (const IBillingProductPtr& product : billing.Products()) {
        if (product->ProductConfig().ResourceId == resourceId) {
            products.push_back(product);
        }
    }
    if (reverse) {
        std::ranges::reverse(products);
    }
    return products;
}

void BankWindowPane::HandlerBuyClick(BankWindowRow& row) {
    BillingProxy& billing = BillingProxy::Instance();
    if (!billing.Initialized()) {
        engine::LogError("billing doesn't initialized");
        return;
    }
    // The discount and multiplier come from the row, so the purchase is started with the values it
    // was bound with, even if the discount has changed since.
    billing.InitiatePurchase(row.Product()->Id(), row.DiscountValue(), row.Multiplier());
}

void BankWindowPane::ReadDiscount() {
    const GameController* controller = GameController::instance();
    const DiscountVO* discount =
        controller ? controller->discounts().getDiscount(_resourceId, true) : nullptr;
    _discountVo = discount ? std::optional(*discount) : std::nullopt;
}

void BankWindowPane::OnEnable() {
    if (_resourceId.empty()) {
        // Not bound to a tab yet.
        return;
    }
    const bool counting = _discountVo && _discountVo->value != 0;
    // Called in both cases because the timer belongs to the window and is shared by the tabs: a
    // tab without a discount has to hide what another tab showed.
    _window->SetTimerVisibility(counting);
    if (counting) {
        _window->SetTimerValue(GameController::Current().discounts().getTimeLeftForDiscount(*_discountVo));
        _ticker = StartTask(Ticker());
    }
}

void BankWindowPane::OnDisable() {
    // Stopped with the pane, or a tab out of view would go on writing its own time into the shared
    // timer.
    _ticker.Stop();
}

engine::Task BankWindowPane::Ticker() {
    while (true) {
        co_await engine::Seconds(kSecondsBetweenTicks);
        // Read again at each tick, so the ticker stops by itself once the discount is gone.
        // Otherwise it writes the time first and then ends when less than one second is left.
        ReadDiscount();
        if (!_discountVo) {
            co_return;
        }
        const int secondsLeft = GameController::Current().discounts().getTimeLeftForDiscount(*_discountVo);
        _window->SetTimerValue(secondsLeft);
        if (secondsLeft < 1) {
            co_return;
        }
    }
}

} // namespace brumvale
