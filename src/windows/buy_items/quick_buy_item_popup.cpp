/*
 * Offers to buy a missing item in a bubble that stays beside its target. Both Initialize methods
 * store the needed count and then go through Bind, which resets the state of the last use, works
 * out the offer and places the bubble. The position is worked out again each late frame, so the
 * bubble follows a target that moves. A successful purchase locks the buy button, starts the
 * delayed close and then runs the callback, while a failed one recalculates the offer. Delayed
 * steps run as tasks, which Bind stops when the pop-up is set up again.
 */
#include "windows/buy_items/quick_buy_item_popup.h"

#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "field/geometry/iso_math.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/window_animation.h"
#include "ui/window/windows_manager.h"
#include "windows/common/building_windows.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Widget;
using Globals = VantrelGlobals;

constexpr float kCancelDelaySeconds = 2.0f;
constexpr float kCloseDelaySeconds = 0.3f;
/// How far a pointer reaches out of the frame.
constexpr float kPointerRoom = 16.0f;

int Held(std::string_view itemId) {
    return GameController::Current().getResourceValue(itemId);
}

/// `side` is -1 for the left and 1 for the right.
kit::Element SidePointer(float side) {
    // Side -1 gives anchor 0 and offset 12, side 1 gives anchor 1 and offset -12, so either
    // picture sits on its edge of the bubble, shifted 12 inwards, and is turned by 90 degrees to
    // its own side.
    const kit::Element pointer = kit::Picture(skin::kPopupTail);
    pointer.widget().SetIgnoreLayout().SetAnchor({0.5f + side / 2, 0.5f}).SetOffset({-side * 12.0f, 0.0f});
    pointer.node().SetLocalRotation(side * 90.0f);
    return pointer;
}

kit::Element Beckoning(kit::Element arrow) {
    using namespace engine::anim;
    // The scale ends at the value it starts from, so the loop has no visible jump.
    Animate(arrow.node(), {State("Beckon", Scale({{0, 1}, {0.4f, 1.25f}, {0.8f, 1}})).Loop().Initial()});
    return arrow;
}

} // namespace

void UserInterface::ShowQuickBuyItemPopup(const std::string& itemId, int cnt, QuickBuyCallback callback,
                                          engine::Node* parentElement) {
    auto& popup = SingleWindow<QuickBuyItemPopup>();
    popup.Initialize(itemId, cnt, std::move(callback), parentElement);
    Windows().OpenChild(popup);
}

void UserInterface::ShowQuickBuyBoosterPopup(const std::string& itemId, int idx, QuickBuyCallback callback,
                                             engine::Node* parentElement) {
    auto& popup = SingleWindow<QuickBuyItemPopup>();
    popup.InitializeWithBooster(itemId, idx, std::move(callback), parentElement);
    Windows().OpenChild(popup);
}

void QuickBuyItemPopup::Build() {
    using namespace kit;
    const Element buy = PriceListButton({}, Tone::Gold, {this, &QuickBuyItemPopup::HandlerOkClick});
    const Element cancel = Button({}, Tone::Quiet, {this, &QuickBuyItemPopup::OnCancelClick});
    const Element arrow = Beckoning(Icon(skin::kArrowRight, 34).Tint(skin::kRowArrow)).Into(_animatedArrow);
    const Element frame =
        Column(Heading().Into(_title),
               Row(Disc(ItemIcon({}, 80).Into(_icon), 112), Pill(Number().Named("Count").Into(_cnt))),
               Row(arrow, buy.Named("BuyButton").Grow().Into(_button)).Gap(skin::kSmallGap),
               cancel.Named("CancelButton").Into(_cancelTripButton))
            .Frame(skin::kPopup)
            .Pad({32, 24, 32, 34});
    const Element body = Layers(frame, SidePointer(-1).Into(_leftArrow), SidePointer(1).Into(_rightArrow));
    Element(node()).Fill().Add(body.Named("Content").Pad({kPointerRoom, 0}).Into(_content));
    node().Add<WindowAnimation>();
}

void QuickBuyItemPopup::Initialize(const std::string& itemId, int cnt, func callback,
                                   engine::Node* parentElement) {
    // Set before Bind, which already works out the offer from it.
    _cntNeeded = cnt;
    Bind(itemId, wtype::SHOP_ITEM, std::move(callback), parentElement);
}

void QuickBuyItemPopup::InitializeWithBooster(const std::string& itemId, int index, func callback,
                                              engine::Node* parentElement) {
    _cntNeeded = Globals::BuyFertilizersTable.at(index).amount;
    // Also needed before Bind, since ShowOffer takes the price of the pack from this row.
    _index = index;
    Bind(itemId, wtype::FERTILIZER, std::move(callback), parentElement);
}

void QuickBuyItemPopup::Bind(const std::string& itemId, wtype type, func callback,
                             engine::Node* parentElement) {
    // Opened again while it disappears, it must not be closed by the last purchase's delay.
    StopTasks();
    _itemId = itemId;
    _type = type;
    _callback = std::move(callback);
    _targetTransform = parentElement;
    _bought = false;
    _icon->LoadByResourceId(itemId);
    _cnt->SetColor(type == wtype::FERTILIZER ? skin::kAlarm : skin::kWhite);
    _cancelTripButton->SetTitle(VantrelTexts::TXT_BTN_CANCEL);
    // Cancel stays disabled until the delay begun in afterWindowShown has run out.
    _cancelTripButton->SetInteractable(false);
    ShowOffer();
    UpdatePosition();
}

void QuickBuyItemPopup::ShowOffer() {
    const LibraryItemPtr item = Library::instance().getItemById(_itemId);
    // Zero or negative when enough is held. The price of a cargo then is not positive either, and
    // the buy button stays hidden.
    _cntInsufficient = _cntNeeded - Held(_itemId);
    _price = 0;
    if (item && item->shopData && !item->shopData->price.empty()) {
        const PriceVO& unit = item->shopData->price.front();
        const bool pack = _type == wtype::FERTILIZER;
        _currency = pack ? std::string(Globals::RESOURCE_MONEY) : unit.item;
        // A pack costs its table price whatever is missing. A cargo costs the unit price times the
        // shortage: 10 needed, 4 held and a price of 5 give 30. Only the first entry of the shop
        // price is used.
        _price = pack ? Globals::BuyFertilizersTable.at(_index).money
                      : static_cast<int>(unit.cnt) * _cntInsufficient;
    }
    const bool canBuy = _price > 0;
    _cnt->SetText(fmt::format("{}/{}", Held(_itemId), _cntNeeded));
    _title->SetText(canBuy ? VantrelTexts::TXT_SHOP_BTN_BUY : VantrelTexts::TXT_NO_RESOURCES);
    _button->node().SetActive(canBuy);
    _animatedArrow->SetActive(canBuy);
    if (canBuy) {
        _button->SetPrice({{_currency, static_cast<std::uint32_t>(_price)}});
    }
}

void QuickBuyItemPopup::UpdatePosition() {
    // Hidden first, so that the early return below leaves no pointer from an earlier placement.
    _leftArrow->SetActive(false);
    _rightArrow->SetActive(false);
    if (!_targetTransform || !running()) {
        return;
    }
    Widget& screen = Widget::Of(node());
    // An interface element already has a place on the screen, while an object of the field must be
    // converted from world coordinates.
    Widget* element = _targetTransform->Get<Widget>();
    const Vec2 target = element ? element->ScreenRect().center()
                                : Vec2(IsoMath::WorldToScreen(_targetTransform->worldPosition()));
    const Vec2 pixels = screen.ScreenRect().size();
    // Turns the content size from layout units into half a size in pixels. On a screen 1920 pixels
    // and 960 units wide, a bubble of 200 units gets 200 * (1920 / 960 / 2) = 200, half of its 400
    // pixels.
    const Placement place =
        GetCorrectPosition(target, _content->size() * (pixels.x / screen.size().x / 2), pixels);
    _content->SetScreenPosition(place.centre);
    _leftArrow->SetActive(place.leftArrow && !element);
    _rightArrow->SetActive(place.rightArrow && !element);
}

QuickBuyItemPopup::Placement QuickBuyItemPopup::GetCorrectPosition(Vec2 target, Vec2 halfSize, Vec2 screen) {
    // Tests only whether the bubble's centre has room on the right. Its far edge is checked
    // further down.
    const bool onTheRight = target.x + halfSize.x <= screen.x;
    Placement place{{target.x + (onTheRight ? halfSize.x : -halfSize.x), target.y}, onTheRight, !onTheRight};
    // Pushed back in from the left edge, the bubble may cover the target, so the right pointer
    // goes.
    if (place.centre.x < halfSize.x) {
        place.rightArrow = false;
        place.centre.x = halfSize.x;
    }
    // On a screen 1000 wide with a half width of 200, a target at 700 first gives a centre of 900,
    // whose edge would lie at 1100. The bubble moves to the left side instead, with its centre at
    // 500 and the pointer on its right.
    if (place.centre.x + halfSize.x > screen.x) {
        place = {{target.x - halfSize.x, target.y}, false, true};
    }
    // Near the top or bottom the centre no longer lies level with the target, so neither pointer
    // would meet it. With a half height of 100, a target at 50 puts the centre at 100.
    if (target.y < halfSize.y || target.y + halfSize.y > screen.y) {
        place = {{place.centre.x, target.y < halfSize.y ? halfSize.y : screen.y - halfSize.y}, false, false};
    }
    return place;
}

void QuickBuyItemPopup::HandlerOkClick() {
    // The bubble stays for a moment after a purchase, and a second tap in that time must not buy
    // again.
    if (_bought) {
        return;
    }
    // Of a price in anything else, the shop tells what is short.
    const bool bankSellsIt = _currency == Globals::RESOURCE_MONEY || _currency == Globals::RESOURCE_COINS;
    if (bankSellsIt && Held(_currency) < _price) {
        WindowsManager::Instance().CloseAllWindows();
        UserInterface::Instance().ShowBankWindow(_currency, {}, false);
        return;
    }
    if (!Buy()) {
        // Some units may have been bought before the refusal, so the shortage and the price are
        // worked out anew.
        ShowOffer();
        return;
    }
    _bought = true;
    // Started before the callback. If that opens this pop-up again, Bind stops the task; started
    // afterwards, it would close the new offer.
    StartTask(CloseLater());
    AudioManager::PlayCollectBuildingBonus();
    _cnt->SetText(std::to_string(_cntNeeded));
    _cnt->SetColor(skin::kWhite);
    // A copy, since a callback that opens the pop-up again replaces _callback while it is still
    // running.
    const func callback = _callback;
    callback(_price, _cntNeeded);
}

bool QuickBuyItemPopup::Buy() {
    // The whole pack is bought in one call, whereas a cargo is bought unit by unit.
    if (_type == wtype::FERTILIZER) {
        return GameController::Current().buyBoosters(_index);
    }
    return BuyMissingUnits(Library::instance().getItemById(_itemId), _cntInsufficient);
}

void QuickBuyItemPopup::OnCancelClick() {
    // Copied before closing, so the call below does not depend on what happens to the pop-up's
    // fields meanwhile.
    const std::string cargo = _itemId;
    InvokeClose();
    GameController::Current().TryCancelTripByCargoId(cargo);
}

void QuickBuyItemPopup::InvokeClose() {
    WindowsManager::Instance().CloseWindow(*this);
}

void QuickBuyItemPopup::afterWindowShown() {
    // Begun here rather than in Bind, so the delay counts from the moment the pop-up is shown.
    StartTask(EnableCancelLater());
}

engine::Task QuickBuyItemPopup::EnableCancelLater() {
    co_await engine::Seconds(kCancelDelaySeconds);
    _cancelTripButton->SetInteractable(true);
}

engine::Task QuickBuyItemPopup::CloseLater() {
    co_await engine::Seconds(kCloseDelaySeconds);
    InvokeClose();
}

} // namespace brumvale
