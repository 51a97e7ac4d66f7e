/*
 * Offers one catalogue item through a shop card and a separate button, both of which lead to
 * OnItemClick. Initialize decides whether there is anything to sell and shows or hides the two
 * controls accordingly. The click handler then checks the purchase, passes it to the
 * GameController and closes the window.
 */
#include "windows/land/buy_object_in_forest_window.h"

#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "gameplay/controller/game_controller.h"
#include "shop/window/shop_window_item.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void UserInterface::OpenBuyObjectInForestWindow(const LibraryItemPtr& libraryItem) {
    auto& window = SingleWindow<BuyObjectInForestWindow>();
    // While the window is up, a further request leaves its current item in place.
    if (!Windows().IsWindowOnScreen(window)) {
        window.Initialize(libraryItem);
        Windows().OpenMain(window);
    }
}

void BuyObjectInForestWindow::Build() {
    using namespace kit;
    const Element offer = Row(Speech(Portrait(NPC::FOREMAN), Paragraph({}, 280).Into(_explanation))).Gap(22);
    shopWindowItem = TemplatesList::Instantiate<ShopWindowItem>(offer.node());
    shopWindowItem->Click.Add({this, &BuyObjectInForestWindow::OnItemClick});
    Mount(
        Dialog({}, Column(offer, Row(Button({}, Tone::Primary, {this, &BuyObjectInForestWindow::OnItemClick})
                                         .Named("BuyButton")
                                         .MinSize(220)
                                         .Into(_buyButton)))));
}

void BuyObjectInForestWindow::Initialize(const LibraryItemPtr& libraryItem) {
    // An item without shop data is stored as null, which both hides the controls below and makes
    // OnItemClick do nothing.
    _libraryItem = libraryItem && libraryItem->shopData ? libraryItem : nullptr;
    if (_libraryItem) {
        // The card is not touched for a null item and may still hold the previous one, which is
        // why its node is hidden below.
        shopWindowItem->Initialize(_libraryItem);
    }
    shopWindowItem->node().SetActive(_libraryItem != nullptr);
    _buyButton->node().SetActive(_libraryItem != nullptr);
    _buyButton->SetTitle(VantrelTexts::TXT_BUY_EXTENSION_BTN);
    _explanation->SetText(VantrelTexts::Get("TXT_BUY_EXTENSION_BUILDING_HINT"));
    SetTitle(VantrelTexts::TXT_BUY_EXTENSION_BUILDING_TITLE);
}

void BuyObjectInForestWindow::OnItemClick() {
    GameController& game = GameController::Current();
    // A window that could not close now would stay open and sell the same thing again.
    if (!_libraryItem || !CanClose() || !game.checkCanBuy(_libraryItem, true, false)) {
        return;
    }
    // A refusal at this point skips the purchase, but the window still closes.
    if (game.CanBuyItem(_libraryItem)) {
        game.BuyObjectFromForest(_libraryItem);
    }
    OnCloseClick();
}

} // namespace brumvale
