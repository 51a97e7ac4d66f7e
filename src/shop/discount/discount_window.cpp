/*
 * Opens a window for one discount and keeps it current until it closes. ShowDiscountWindow creates
 * the window, fills it through Initialize and only then opens it; for currencies and land it also
 * sends a banner over the field. Initialize writes through the widget handles that Build fills, so
 * Build has to come first. The icon stays transparent until afterWindowShown reveals it, plays the
 * pop animation and starts the once-a-second countdown. The kept copy of the discount drives the
 * clock, the icon and the choice between shop and bank when OK is pressed.
 */
#include "shop/discount/discount_window.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "content/icons/asset_icon.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "server/social/social_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/marks.h"
#include "ui/widgets/npc_image.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Ids = GameConstants;

constexpr float kSecondsBetweenUpdates = 1.0f;
constexpr float kIconSize = 150.0f;
constexpr std::string_view kCoinsBagItem = "item_coins";

bool IsCurrencyOrLand(std::string_view itemId) {
    return itemId == Ids::RESOURCE_COINS || itemId == Ids::RESOURCE_MONEY ||
           itemId == Ids::RESOURCE_EXTENSION;
}

/// What the plane over the field says of a discount on a currency or on land.
std::string BannerText(const DiscountVO& discount, const LibraryItem* item) {
    // The text holds a backslash followed by the letter n, not a real line break, hence the
    // doubled backslash here. Replacing the pair with a space keeps the banner on one line.
    if (discount.item == Ids::RESOURCE_EXTENSION) {
        return StringUtils::Replace(VantrelTexts::TXT_TOOLTIP_DISCOUNT_FOR_EXTENSION, "\\n", " ");
    }
    return DiscountWindow::DiscountHeadline(discount, item).value_or(VantrelTexts::TXT_DISCOUNT_WINDOW_TITLE);
}

} // namespace

IDiscountWindow* UserInterface::ShowDiscountWindow(const DiscountVO& discount) {
    auto& window = NewWindow<DiscountWindow>();
    window.Initialize(discount);
    Windows().OpenMain(window);
    if (IsCurrencyOrLand(discount.item)) {
        ShowAdPlane(BannerText(discount, Library::instance().getItemById(discount.item).get()), {});
    }
    // The window destroys its own node once hidden, so a caller must not keep this pointer beyond
    // that point.
    return &window;
}

void DiscountWindow::Build() {
    using namespace kit;
    const Element picture = Disc(ItemIcon({}, kIconSize).Into(_assetIcon), kIconSize + 30)
                                .Add(SaleTag().Height(56).Into(_saleLabel),
                                     NewTag().Pin(anchor::kTopRight, {7, 2}).Into(_newMark));
    {
        using namespace engine::anim;
        // The picture pops in: it grows from 0.6 of its size to 1.08 at 0.2, then settles at 1 at
        // 0.35. The trigger in afterWindowShown uses the same name, "Show", so the two must change
        // together.
        _contentAnimator =
            Animate(picture.node(), {State("Show", Scale({{0, 0.6f}, {0.2f, 1.08f}, {0.35f, 1}}))});
    }
    const Element timer =
        Column(Caption().Into(_timerTextTitle),
               Row(Pill(Icon("icons/time"), Number().Named("CountDown").Into(_timerText)).MinSize(220)));
    Mount(Dialog(
        {}, Column(Speech(Portrait().Into(_npcImage), Column(picture, Heading().Into(_subTitleText))), timer,
                   Row(Button({}, Tone::Primary, {this, &DiscountWindow::OnOpenClick})
                           .Named("OpenButton")
                           .MinSize(220)
                           .Into(_openButton)))));
}

void DiscountWindow::Initialize(const DiscountVO& discount) {
    // A copy, because the countdown and the OK button read the discount long after the caller's
    // reference may be gone.
    _discount = discount;
    // It counts as seen once opened: news that closing every window brought back before it had appeared would
    // open again at each close, without end.
    GameController::Current().discounts().saveShowNews(discount);
    _libraryItem = Library::instance().getItemById(discount.item);
    const LibraryItem* item = _libraryItem.get();
    SetTitle(VantrelTexts::TXT_DISCOUNT_WINDOW_TITLE);
    // Without a usable headline the item's own title stands in, and an item missing from the
    // catalogue leaves the line empty.
    _subTitleText->SetText(DiscountHeadline(discount, item).value_or(item ? item->title : ""));
    const auto& shop = item ? item->shopData : nullptr;
    _newMark->SetText(VantrelTexts::TXT_SHOP_NEW_MARK);
    _newMark->node().SetActive(shop && SocialManager::instance().SocialFixedUnixTime() < shop->newTill);
    _timerTextTitle->SetText(VantrelTexts::TXT_TIME_TILL_ACTION_END);
    _openButton->SetTitle(VantrelTexts::TXT_BTN_OK);
    _npcImage->SetNpc(NPC::MANAGER);
    _saleLabel->SetText(fmt::format("{}\n{}%", VantrelTexts::TXT_SHOP_DISCONT, ShownPercent(discount, item)));
    UpdateTime();
    LoadIcon();
}

int DiscountWindow::ShownPercent(const DiscountVO& discount, const LibraryItem* item) {
    // A discount of 30 shows as 30 for an item with a price and as 0 for one without. Currencies
    // and land are let through whether or not they have a price in the catalogue.
    const bool priced = item && item->shopData && !item->shopData->price.empty();
    return priced || IsCurrencyOrLand(discount.item) ? discount.value : 0;
}

std::optional<std::string> DiscountWindow::DiscountHeadline(const DiscountVO& discount,
                                                            const LibraryItem* item) {
    if (!item || !item->discountText) {
        return std::nullopt;
    }
    // For example, "Save {1}%|More" with a value of 25 gives "Save 25%". A text without the bar
    // yields no headline, so each caller falls back to its own wording.
    const std::vector<std::string> parts = StringUtils::Split(*item->discountText, '|');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    return StringUtils::Replace(parts.front(), "{1}", std::to_string(discount.value));
}

void DiscountWindow::LoadIcon() {
    // The bags stand for the currencies: the coins' bag for "item_coins" (with an "s"), the money bag for the
    // premium currency. "item_coin" shows its catalogue icon like every other item.
    if (_discount.item == kCoinsBagItem) {
        _assetIcon->Load(SpritesList::Instance().CoinsBag);
    } else if (_discount.item == Ids::RESOURCE_MONEY) {
        _assetIcon->Load(SpritesList::Instance().MoneyBag);
    } else if (_libraryItem) {
        _assetIcon->Load(_libraryItem);
    }
    // It appears with the window.
    _assetIcon->SetColor(engine::Color{}.WithAlpha(0.0f));
}

void DiscountWindow::UpdateTime() {
    const int secondsLeft = GameController::Current().discounts().getTimeLeftForDiscount(_discount);
    _timerText->SetText(Utils::secondsLeftToHuman(secondsLeft));
    // Only a personal discount closes the window at zero; any other stays open until the player
    // closes it.
    if (secondsLeft < 1 && _discount.personalDuration > 0) {
        OnCloseClick();
    }
}

engine::Task DiscountWindow::CountDown() {
    // The loop has no exit of its own: hiding the window stops the task through ResetTask. It
    // waits before the first update because afterWindowShown has already refreshed the clock.
    while (true) {
        co_await engine::Seconds(kSecondsBetweenUpdates);
        UpdateTime();
    }
}

void DiscountWindow::afterWindowShown() {
    // A discount that has already ended gets no countdown, but the update below still runs and
    // closes the window if the discount is personal.
    if (GameController::Current().discounts().getTimeLeftForDiscount(_discount) > 0) {
        _countdown = StartTask(CountDown());
    }
    UpdateTime();
    _assetIcon->SetColor(engine::Color{});
    _contentAnimator->SetTrigger("Show");
}

void DiscountWindow::OnOpenClick() {
    // While the window may not close, the press does nothing at all: no shop opens and no signal
    // goes out.
    if (!CanClose()) {
        return;
    }
    OnCloseClick();
    // An item with shop data goes to the shop, even if it is a currency; the bank is for
    // currencies without it. Anything else just closes the window, and the signal is still raised.
    if (_libraryItem && _libraryItem->shopData) {
        VantrelGUI::instance().openShopWindow(_discount.item);
    } else if (_discount.item == Ids::RESOURCE_MONEY || _discount.item == Ids::RESOURCE_COINS) {
        VantrelGUI::instance().openBankWindow(false, _discount.item);
    }
    OpenClick.Emit(_discount);
}

} // namespace brumvale
