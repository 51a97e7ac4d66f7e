/*
 * Opens and runs the dialog that sells one numbered sector at given coordinates. Initialize stores
 * the number and the coordinates and works out the prices and the sale label. Both price buttons
 * end in Buy, which hands the stored values and the chosen currency to the GameController and
 * closes the dialog if the purchase succeeds.
 */
#include "windows/land/buy_extension_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/rules/economy.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/sale.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// Returns whether the land is on sale in the button's currency.
bool Offer(ButtonWithPrice& button, int fullPrice, const DiscountVO* discount) {
    // The tag shows the reduced price, but whether the button appears depends on the full one. A
    // discount therefore cannot hide a currency, while a full price of zero or less does.
    button.SetPrice(rules::DiscountedExtensionPrice(fullPrice, discount ? discount->value : 0));
    button.node().SetActive(fullPrice > 0);
    return fullPrice > 0;
}

} // namespace

void UserInterface::OpenBuyExtensionWindow(int extensionNumber, int areaX, int areaY) {
    auto& window = SingleWindow<BuyExtensionWindow>();
    // A request made while the dialog is up is ignored, so the sector cannot change under the
    // player's hand.
    if (!Windows().IsWindowOnScreen(window)) {
        window.Initialize(extensionNumber, areaX, areaY);
        Windows().OpenMain(window);
    }
}

void BuyExtensionWindow::Build() {
    using namespace kit;
    constexpr float kButtonWidth = 190.0f;
    const Element land = Card(Row(Disc(ItemIcon({}, 200).Into(_icon), 220)), Paragraph().Into(_description),
                              SaleTag().Height(56).Into(_saleLabel));
    const Element forCoins =
        PriceButton({}, Tone::Primary, {this, &BuyExtensionWindow::OnBuyForCoins}, "icons/gold_medium");
    const Element forMoney = PriceButton({}, Tone::Gold, {this, &BuyExtensionWindow::OnBuyForMoney});
    Mount(Dialog(
        {},
        Column(land, Row(forCoins.Named("BuyForCoinsButton").MinSize(kButtonWidth).Into(_btnBuyForGold),
                         Text().Into(_or),
                         forMoney.Named("BuyForMoneyButton").MinSize(kButtonWidth).Into(_btnBuyForReal)))));
}

void BuyExtensionWindow::Initialize(int extensionNumber, int coordX, int coordY) {
    // The exchange returns the old flag, so the picture is loaded on the first call only; the
    // texts and prices below are set each time.
    if (!std::exchange(_iconLoaded, true)) {
        _icon->LoadByResourceId(Globals::RESOURCE_EXTENSION);
    }
    SetTitle(VantrelTexts::TXT_BUY_EXTENSION_TITLE);
    _description->SetText(VantrelTexts::TXT_BUY_EXTENSION_TEXT);
    _or->SetText(VantrelTexts::Get("TXT_EITHER_PRICE"));
    SetExtensionNumber(extensionNumber);
    SetExtensionCoords(coordX, coordY);
}

void BuyExtensionWindow::SetExtensionNumber(int value) {
    _extensionNumber = value;
    const DiscountVO* discount = RunningDiscount(Globals::RESOURCE_EXTENSION);
    ShowSale(*_saleLabel, discount);
    const bool forCoins = Offer(*_btnBuyForGold, Globals::GetExtensionPriceInCoins(value), discount);
    const bool forMoney = Offer(*_btnBuyForReal, Globals::GetExtensionPriceInMoney(value), discount);
    // The word between the buttons makes sense only with both of them. A sector at 500 coins and
    // no money price shows the coin button alone.
    _or->node().SetActive(forCoins && forMoney);
}

void BuyExtensionWindow::SetExtensionCoords(int valueX, int valueY) {
    _coordX = valueX;
    _coordY = valueY;
}

void BuyExtensionWindow::OnBuyForCoins() {
    Buy(Globals::RESOURCE_COINS);
}

void BuyExtensionWindow::OnBuyForMoney() {
    Buy(Globals::RESOURCE_MONEY);
}

void BuyExtensionWindow::Buy(std::string_view currency) {
    // A window that could not close now would stay open and sell the same land again.
    if (tutorial::TutorialManager::Instance().BlockedByTutorialArrow() || !CanClose()) {
        return;
    }
    AudioManager::PlayClick();
    // A failed purchase leaves the dialog open, so the player can still choose the other currency
    // or close it.
    if (GameController::Current().buyExtension(_extensionNumber, currency, _coordX, _coordY)) {
        OnCloseClick();
    }
}

} // namespace brumvale
