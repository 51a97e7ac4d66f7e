/*
 * Shows one vehicle's state as a row and turns its buttons into actions on that vehicle. Build
 * creates the parts for every state at once, and Refresh switches them on or off from the
 * vehicle's current state, so a redraw needs no rebuilding. The vehicle and garage are held
 * weakly, and each handler locks the vehicle and tests it again before acting. Send, fuel, load
 * and collect close the window, while the two speed-up buttons leave it open. FillProgressBar
 * depends on the _onDuty flag that Refresh sets.
 */
#include "windows/trips/trips_window_vehicle_item.h"

#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "content/texts/vantrel_texts.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/target_checker.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/windows_manager.h"
#include "windows/trips/oil_check.h"
#include "windows/trips/trips_window_car.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {
namespace {

constexpr float kCarSize = 72.0f;
constexpr float kArrowSize = 40.0f;
constexpr float kProgressWidth = 220.0f;

} // namespace

kit::Element TripsWindowVehicleCargo::Create() {
    using namespace kit;
    const Element block = Pill(ItemIcon({}, 40).Named("Cargo"), Number().Named("Count"));
    // The parts are looked up by the names given in the line that builds them, so both places must
    // agree.
    auto& logic = block.node().Add<TripsWindowVehicleCargo>();
    logic._assetIcon = *block.node().FindByName("Cargo")->Get<AssetIcon>();
    logic._countText = *block.node().FindByName("Count")->Get<engine::Label>();
    return block;
}

void TripsWindowVehicleCargo::SetLibraryItem(const LibraryItemPtr& item) {
    _assetIcon->Load(item);
}

void TripsWindowVehicleCargo::SetCountText(std::string text) {
    _countText->SetText(std::move(text));
}

void TripsWindowVehicleItem::Build() {
    using namespace kit;
    using Self = TripsWindowVehicleItem;
    // The three step buttons share this shape but differ in icon, name and handler. Their titles
    // are left empty until Initialize sets them.
    const auto step = [](std::string_view icon, std::string name, engine::Callback onClick) {
        return IconButton(icon, {}, Tone::Primary, std::move(onClick)).Named(std::move(name));
    };
    const Element send =
        Button({}, Tone::Primary, {this, &Self::OnSendClick}).Named("SendButton").Into(_sendButton);
    const Element content =
        Row(TripsWindowCar::Create(kCarSize).Into(_tripsWindowCar), send).Named("Content").Into(_content);
    const Element speedUp = Row(Caption().Into(_speedUpLine1),
                                PriceButton({}, Tone::Gold, {this, &Self::OnOilClick}, skin::kOilIcon)
                                    .Named("SpeedupForOilButton")
                                    .Into(_buttonOil),
                                PriceButton({}, Tone::Gold, {this, &Self::OnRealClick})
                                    .Named("SpeedupForMoneyButton")
                                    .Into(_buttonReal))
                                .Gap(skin::kSmallGap)
                                .Into(_speedUpText);
    const Element onDuty =
        Column(Row(TripsWindowVehicleCargo::Create().Into(_tripsWindowVehicleCargo),
                   Progress().Named("Progress").Into(_progressSlider).Width(kProgressWidth)),
               speedUp)
            .Gap(skin::kSmallGap)
            .Into(_onDutyBlock);
    // These sit side by side in one row, yet Refresh shows at most one, because each is tied to a
    // different state.
    const Element states =
        Row(step("GUI/info_icon_07", "IconStateFuel", {this, &Self::OnFuelClick}).Into(_iconStateFuel),
            step("GUI/info_icon_05", "IconStateLoad", {this, &Self::OnLoadClick}).Into(_iconStateLoad),
            step("icons/coins_bag", "IconStateCollect", {this, &Self::OnCollectRewardClick})
                .Into(_iconStateCollect));
    MountRow(node(), Strip(content, onDuty, states, Spacer(),
                           Icon(skin::kArrowRight, kArrowSize).Tint(skin::kRowArrow).Into(_arrow))
                         .Gap(skin::kGap)
                         .Size(kTripsRowSize.x, kTripsRowSize.y));
    _speedUpLine1->SetText(VantrelTexts::TXT_BTN_SPEEDUP);
}

// Can be called again on the same row with another vehicle: everything that depends on the vehicle
// is either set here or by the Refresh at the end.
void TripsWindowVehicleItem::Initialize(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& garage) {
    _vehicle = vehicle;
    _garage = garage;
    _tripsWindowCar->SetLibraryItem(vehicle ? vehicle->libraryItem() : nullptr);
    _sendButton->SetTitle(VantrelTexts::TXT_VEHICLES_SEND_BTN);
    _speedUpLine1->SetText(VantrelTexts::TXT_BTN_SPEEDUP);
    for (const auto& [button, title] :
         {std::pair(_iconStateFuel.get(), VantrelTexts::TXT_VEHICLES_FUEL_BTN),
          std::pair(_iconStateLoad.get(), VantrelTexts::TXT_VEHICLES_LOAD_BTN),
          std::pair(_iconStateCollect.get(), VantrelTexts::TXT_VEHICLES_COLLECT_REWARD_BTN)}) {
        // The step buttons are kept as plain nodes, as Refresh just toggles them, so the button
        // component has to be fetched to set a title.
        button->Get<ButtonWithText>()->SetTitle(title);
    }
    Refresh();
}

void TripsWindowVehicleItem::Refresh() {
    const VehicleVOPtr vehicle = Vehicle();
    // A missing vehicle is treated as idle, which hides the three step buttons; the Send button
    // tests the vehicle too, so it stays hidden as well.
    const int state = vehicle ? vehicle->state() : VehicleVO::STATE_IDLE;
    _iconStateFuel->SetActive(state == VehicleVO::STATE_WAITING_FOR_FUELING);
    _iconStateLoad->SetActive(state == VehicleVO::STATE_WAITING_FOR_LOADING);
    _iconStateCollect->SetActive(state == VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    _sendButton->node().SetActive(vehicle && state == VehicleVO::STATE_IDLE);
    // Switched off first and turned on again below only for a vehicle on duty with cargo and an
    // unfinished job, so a reused row cannot keep old speed-up buttons.
    _speedUpText->SetActive(false);
    _arrow->SetActive(true);
    _onDuty = vehicle && ShownOnDuty(state);
    _tripsWindowVehicleCargo->node().SetActive(_onDuty);
    if (_onDuty) {
        if (const auto& cargo = vehicle->MainCargo()) {
            _tripsWindowVehicleCargo->SetLibraryItem(vehicle->MainCargoLibraryItem());
            // A finished job has no time left to buy, so the prices are hidden even though the row
            // still shows as on duty.
            _speedUpText->SetActive(!vehicle->JobFinished());
            _tripsWindowVehicleCargo->SetCountText(std::to_string(cargo->cnt));
            _buttonReal->SetPrice(vehicle->speedUpPriceMoney());
            _buttonOil->SetPrice(vehicle->speedUpPriceOil());
        } else {
            // On duty without a main cargo: the cargo pill goes, while the block around it and its
            // progress bar stay.
            _tripsWindowVehicleCargo->node().SetActive(false);
        }
    }
    _onDutyBlock->SetActive(_onDuty);
    // Has to follow the assignment of _onDuty above, which decides whether the bar is filled at
    // all.
    FillProgressBar();
}

void TripsWindowVehicleItem::FillProgressBar() {
    const VehicleVOPtr vehicle = Vehicle();
    // Off duty the bar keeps its last value, which does no harm to the display since Refresh hides
    // the block that holds it.
    if (!_onDuty || !vehicle) {
        return;
    }
    // A finished job is shown as a full bar with zero time, whatever progress and timeLeft report
    // at that moment.
    const bool finished = vehicle->JobFinished();
    _progressSlider->SetValue(finished ? 1.0f : static_cast<float>(vehicle->progress()));
    _progressSlider->SetText(Utils::secondsLeftToHuman(finished ? 0 : vehicle->timeLeft()));
}

// The choice rests on the state alone. Idle and out both give the block with the picture and the
// Send button, even for a speed-up; the caller tells the two currencies apart by the target type.
engine::Node* TripsWindowVehicleItem::GetButtonForHelp(bool /*useReal*/) const {
    const VehicleVOPtr vehicle = Vehicle();
    switch (vehicle ? vehicle->state() : -1) {
    case VehicleVO::STATE_IDLE:
    case VehicleVO::STATE_ON_DUTY:
    case VehicleVO::STATE_ANIMATING_OUT:
        return _content.get();
    case VehicleVO::STATE_WAITING_FOR_FUELING:
        return _iconStateFuel.get();
    case VehicleVO::STATE_WAITING_FOR_LOADING:
        return _iconStateLoad.get();
    default:
        return nullptr;
    }
}

void TripsWindowVehicleItem::OnSendClick() {
    const VehicleVOPtr vehicle = Vehicle();
    // The state is read again because the vehicle may have left the idle state since the row was
    // last refreshed.
    if (!vehicle || !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::Any) ||
        vehicle->state() != VehicleVO::STATE_IDLE) {
        return;
    }
    // Locked into a local before the window closes, so the garage, like the vehicle, is kept alive
    // until the controller has been called. It is null if none was given.
    const GameFieldObjectPtr garage = Garage();
    AudioManager::PlayClick();
    VantrelGUI::instance().killHelpArrow();
    WindowsManager::Instance().CloseWindow();
    GameController::Current().PrepareCarForTheTrip(garage, vehicle);
    SendClick.Emit();
}

// Shared by the fuel, load and collect buttons. Each passes the state it was shown for; if the
// vehicle has since moved on, nothing starts, the window stays open and false keeps the caller
// from raising its signal.
bool TripsWindowVehicleItem::UseVehicle(int state) {
    const VehicleVOPtr vehicle = Vehicle();
    if (!vehicle || vehicle->state() != state) {
        return false;
    }
    // The same action serves all three steps; it receives just the vehicle, not which button was
    // pressed.
    ActionManager::instance().startAction(std::make_shared<ActionUseVehicle>(vehicle),
                                          GameConstants::USE_ACTION_QUEUE);
    ShowVehicleAndCloseWindow();
    return true;
}

void TripsWindowVehicleItem::OnFuelClick() {
    if (UseVehicle(VehicleVO::STATE_WAITING_FOR_FUELING)) {
        FuelClick.Emit();
    }
}

void TripsWindowVehicleItem::OnLoadClick() {
    if (UseVehicle(VehicleVO::STATE_WAITING_FOR_LOADING)) {
        LoadClick.Emit();
    }
}

void TripsWindowVehicleItem::OnCollectRewardClick() {
    if (UseVehicle(VehicleVO::STATE_READY_TO_COLLECT_REWARD)) {
        CollectRewardClick.Emit();
    }
}

void TripsWindowVehicleItem::ShowVehicleAndCloseWindow() {
    const VehicleVOPtr vehicle = Vehicle();
    // Without a camera or a vehicle the view stays where it is, but the arrow is still removed and
    // the window still closes.
    if (const auto camera = Game::Facade::GetCameraController(); camera && vehicle) {
        camera->SmoothLookAt(vehicle->vehicleSprite()->HelpArrowPosition());
    }
    VantrelGUI::instance().killHelpArrow();
    WindowsManager::Instance().CloseWindow();
}

void TripsWindowVehicleItem::OnRealClick() {
    const VehicleVOPtr vehicle = Vehicle();
    // CanSpeedup is asked at the time of the press, since the trip may have ended after the
    // buttons were drawn. The tutorial check comes last and is skipped when there is nothing to
    // speed up.
    if (!vehicle || !vehicle->CanSpeedup() ||
        !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::SpeedupForMoneyButton)) {
        return;
    }
    GameController::Current().vehicleSpeedUpForMoney(vehicle);
    RealClick.Emit();
}

void TripsWindowVehicleItem::OnOilClick() {
    const VehicleVOPtr vehicle = Vehicle();
    if (!vehicle || !vehicle->CanSpeedup() ||
        !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::SpeedupForOilButton)) {
        return;
    }
    // Read anew instead of taken from the button, whose price dates from the last Refresh.
    const int price = vehicle->speedUpPriceOil();
    // The handler passes itself as the callback, so a later run locks the vehicle, checks it and
    // reads the price again. For example, a price of 5 at the first press may be 4 by then, and 4
    // is what gets checked.
    if (HasOilOrOffersRefill(price, static_cast<std::uint32_t>(price), _speedUpText.get(),
                             {this, &TripsWindowVehicleItem::OnOilClick})) {
        GameController::Current().vehicleSpeedUpForOil(vehicle);
    }
    OilClick.Emit();
}

} // namespace brumvale
