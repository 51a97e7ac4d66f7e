/*
 * Builds and runs one card of the garage strip, which stands for a vehicle, a free place or the
 * garage's upgrade. The layout is built once with a slot for each of these, and Initialize binds
 * the card by switching on one slot. For an upgrade card SetUpgradeInfo must follow, to fill in
 * the price, level and picture. Once the pop-up is shown, OnSetVisible starts a task that
 * refreshes a vehicle's card each second. Clicks leave as events that carry the card's vehicle,
 * and the pop-up decides what they do.
 */
#include "transport/ui/garage_popup_item.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "shop/window/item_stage.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/kit/kit.h"
#include "windows/trips/trips_window_layout.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

// The pop-up computes the strip's width from a row width of its own, also 184; the two must stay
// equal, or the strip no longer fits a whole number of cards.
constexpr float kRowWidth = 184.0f;
constexpr float kSlowestShow = 0.5f;
constexpr float kFastestShow = 1.0f;

} // namespace

void GaragePopupItem::Build() {
    using namespace kit;
    using namespace engine::anim;
    using Self = GaragePopupItem;
    const Element find = IconButton("icons/find", {}, Tone::Info, {this, &Self::HandlerFindClick});
    const Element busy = Column(Layers(Progress().Named("Timer").Into(_progressBar).Width(150),
                                       Caption().Named("Status").Into(_status)),
                                find.Named("FindButton").Into(_buttonFind))
                             .Gap(skin::kSmallGap)
                             .AlignItems(Align::Center)
                             .Into(_busySlot);
    constexpr float kPlusSize = 84.0f;
    // The plus button and the card around it share one click handler, so pressing either has the
    // same result.
    const Element empty =
        Column(Spacer(), RoundButton(skin::kPlus, Tone::Primary, {this, &Self::HandlerClick}, kPlusSize),
               Spacer())
            .Named("Free")
            .Grow()
            .Into(_emptySlot);
    const Element upgrade = Column(Caption().Named("Info").Into(_txtInfo),
                                   PriceListButton({}, Tone::Gold, {this, &Self::HandlerUpgradeClick})
                                       .Named("UpgradeButton")
                                       .Into(_buttonUpgrade))
                                .Gap(skin::kSmallGap)
                                .AlignItems(Align::Center)
                                .Into(_upgradeSlot);
    const Element card =
        Card(CardTitle().Into(_title), ItemStage::Create().Into(_assetIcon), busy, empty, upgrade)
            .AlignItems(Align::Center)
            .Width(kRowWidth)
            .OnClick({this, &Self::HandlerClick})
            .Named("Card")
            .Into(_card);
    MountRow(node(), card);
    // The names tie this to other code: "Show" is the trigger that ShowAnimation sets, and "Card"
    // is the element named above.
    Animate(node(), {State("Show", Scale({{0, 0.7f}, {0.22f, 1, Ease::OutBack}}, "Card"),
                           Fade({{0, 0}, {0.12f, 1}}))});
}

void GaragePopupItem::Initialize(const VehicleVOPtr& vehicle, bool onDuty, bool upgrade) {
    // Cards are reused: a refresh task left from the last vehicle would go on writing to the new
    // content.
    StopTasks();
    _busySlot->SetActive(false);
    _emptySlot->SetActive(false);
    _upgradeSlot->SetActive(false);
    _status->node().SetActive(false);
    // Without this a card reused as a free place would still report its former vehicle to
    // listeners and to libraryItem.
    _vehicle.reset();
    // Returns before the icon and the duty flag are set: SetUpgradeInfo switches the icon on, and
    // the progress bar lies in the busy slot, which is off.
    if (upgrade) {
        _upgradeSlot->SetActive(true);
        _title->SetText(VantrelTexts::TXT_UPGRADE_BTN);
        return;
    }
    if (vehicle) {
        _busySlot->SetActive(true);
        _vehicle = vehicle;
        _title->SetText(vehicle->libraryItem()->title);
        InitializeIcon();
        ShowFindButton();
    } else {
        _emptySlot->SetActive(true);
        _title->SetText(VantrelTexts::TXT_VEHICLES_BUY_BTN);
    }
    _assetIcon->node().SetActive(vehicle != nullptr);
    SetOnDuty(onDuty);
}

// Takes the garage as it stands now and looks up its successor through child_id; with no successor
// the card is left as it was.
void GaragePopupItem::SetUpgradeInfo(const LibraryItemPtr& garageItem) {
    const LibraryItemPtr next = garageItem ? Library::instance().getItemById(garageItem->child_id) : nullptr;
    if (!next) {
        return;
    }
    const int level = next->shopData ? next->shopData->minLevel : 0;
    _buttonUpgrade->SetPrice(next->shopData ? next->shopData->price : PriceList{});
    // Only the level decides here, not the money: with a required level of 12 the button is off at
    // 11 and on at 12. An item without shop data asks for level 0 and shows an empty price.
    _buttonUpgrade->SetInteractable(GameController::Current().playerSelf().level >= level);
    _txtInfo->SetText(fmt::format("{}: {}", VantrelTexts::TXT_UPGRADE_REQUIRED_LEVEL, level));
    _assetIcon->node().SetActive(true);
    _assetIcon->Show(next, engine::Vec2(0.0f), engine::Vec2(1.0f));
}

void GaragePopupItem::InitializeIcon() {
    if (const LibraryItemPtr item = libraryItem()) {
        _assetIcon->Show(item, engine::Vec2(0.0f), engine::Vec2(1.0f));
    }
}

// Null for a free place or an upgrade, so a search by kind passes over such cards.
LibraryItemPtr GaragePopupItem::libraryItem() const {
    const VehicleVOPtr vehicle = Vehicle();
    return vehicle ? vehicle->libraryItem() : nullptr;
}

// The active slot itself records what the card stands for, so the answer is right only after
// Initialize.
bool GaragePopupItem::isVehicleSlot() const {
    return _busySlot->activeSelf();
}

void GaragePopupItem::SetOnDuty(bool onDuty) {
    // Remembered because OnSetVisible, which runs later, chooses between bar and status text by
    // it.
    _onDuty = onDuty;
    _progressBar->node().SetActive(onDuty);
}

void GaragePopupItem::ShowAnimation() {
    auto* animator = node().Get<engine::Animator>();
    // A random speed for each card, so that the cards of a strip do not all pop up in step.
    animator->SetSpeed(engine::RandomRange(kSlowestShow, kFastestShow));
    animator->SetTrigger("Show");
}

void GaragePopupItem::OnSetVisible() {
    const VehicleVOPtr vehicle = Vehicle();
    if (!vehicle) {
        return;
    }
    SetOnDuty(_onDuty);
    // The text is for a vehicle that is neither on a trip, where the bar speaks for it, nor idle.
    _status->node().SetActive(!_onDuty && vehicle->state() != VehicleVO::STATE_IDLE);
    SetStatusText();
    ShowFindButton();
    if (_onDuty) {
        ShowTripTime(*vehicle);
    }
    StartTask(KeepUpToDate());
}

void GaragePopupItem::ShowTripTime(const VehicleVO& vehicle) {
    // The bar fills as time passes: of 200 seconds with 50 left it shows 0.75. A duration of zero
    // gives a full bar instead of a division by zero.
    const double duration = vehicle.Duration();
    _progressBar->SetValue(duration > 0 ? static_cast<float>((duration - vehicle.timeLeft()) / duration)
                                        : 1.0f);
    _progressBar->SetText(Utils::secondsLeftToHuman3(vehicle.timeLeft()));
}

// Runs in two stages, first while the trip lasts and then until the vehicle is idle, and writes
// the text and button once more at the end. The vehicle is fetched anew on each pass, so both
// loops also end when the card has none.
engine::Task GaragePopupItem::KeepUpToDate() {
    const auto onTrip = [](const VehicleVO& vehicle) {
        // Either condition is enough: a vehicle still on duty stays in this stage even when its
        // time has run down to 0.
        return vehicle.timeLeft() > 0 || vehicle.state() == VehicleVO::STATE_ON_DUTY;
    };
    for (VehicleVOPtr vehicle = Vehicle(); vehicle && onTrip(*vehicle); vehicle = Vehicle()) {
        ShowTripTime(*vehicle);
        const int state = vehicle->state();
        // While the vehicle is on its way back, the text appears beside the remaining time.
        _status->node().SetActive(state != VehicleVO::STATE_ON_DUTY &&
                                  state != VehicleVO::STATE_ANIMATING_OUT);
        SetStatusText();
        ShowFindButton();
        // Dropped before the wait, so that the sleeping task does not keep the vehicle alive.
        vehicle.reset();
        co_await engine::Seconds(1.0f);
    }
    SetOnDuty(false);
    // Covers what follows the trip, such as a reward waiting to be collected, and has no time
    // limit.
    for (VehicleVOPtr vehicle = Vehicle(); vehicle && vehicle->state() != VehicleVO::STATE_IDLE;
         vehicle = Vehicle()) {
        _status->node().SetActive(true);
        SetStatusText();
        ShowFindButton();
        vehicle.reset();
        co_await engine::Seconds(1.0f);
    }
    SetStatusText();
    ShowFindButton();
    co_await engine::NextFrame();
}

void GaragePopupItem::ShowFindButton() {
    // An idle vehicle stands in its garage: there is nothing to find.
    const VehicleVOPtr vehicle = Vehicle();
    _buttonFind->node().SetActive(vehicle && vehicle->state() != VehicleVO::STATE_IDLE);
}

void GaragePopupItem::SetStatusText() {
    const VehicleVOPtr vehicle = Vehicle();
    // A card without a vehicle is treated as idle, which avoids reading a null pointer.
    switch (vehicle ? vehicle->state() : VehicleVO::STATE_IDLE) {
    case VehicleVO::STATE_IDLE:
        _status->SetText(VantrelTexts::TXT_VEHICLE_STATE_IDLE);
        break;
    case VehicleVO::STATE_ON_DUTY:
    case VehicleVO::STATE_ANIMATING_OUT:
    case VehicleVO::STATE_ANIMATING_RETURN:
        _status->SetText(VantrelTexts::TXT_VEHICLE_STATE_ON_DUTY);
        break;
    case VehicleVO::STATE_READY_TO_COLLECT_REWARD:
        _status->SetText(VantrelTexts::TXT_VEHICLE_STATE_WITH_REWARD);
        break;
    case VehicleVO::STATE_WAITING_FOR_FUELING:
        _status->SetText(VantrelTexts::TXT_VEHICLE_STATE_WAITING_FOR_FUELING);
        break;
    case VehicleVO::STATE_WAITING_FOR_LOADING:
        _status->SetText(VantrelTexts::TXT_VEHICLE_STATE_WAITING_FOR_LOADING);
        break;
    // States without a text, such as STATE_BUYING, clear the label, so the text of an earlier
    // state does not linger.
    default:
        _status->SetText({});
    }
}

void GaragePopupItem::HandlerClick() {
    AudioManager::PlayClick();
    // A copy, since a listener may bind the row anew.
    const VehicleVOPtr vehicle = Vehicle();
    // The vehicle is null for a free place or an upgrade, so listeners must accept that.
    OnClick.Emit(vehicle);
}

void GaragePopupItem::HandlerFindClick() {
    AudioManager::PlayClick();
    const VehicleVOPtr vehicle = Vehicle();
    OnFindClick.Emit(vehicle);
}

void GaragePopupItem::HandlerUpgradeClick() {
    // Below the level required in SetUpgradeInfo a press gives neither sound nor event.
    if (!_buttonUpgrade->Interactable()) {
        return;
    }
    AudioManager::PlayClick();
    const VehicleVOPtr vehicle = Vehicle();
    OnUpgradeClick.Emit(vehicle);
}

} // namespace brumvale
