/*
 * Shows a vehicle's trip as a small moving scene, with its state, first reward, time left and two
 * paid ways to shorten it. Two rhythms drive it: OnFrame scrolls the scene and watches for the end
 * of the trip, while a task started when the popup is shown calls Refresh each second for icons,
 * texts and prices. The vehicle is held weakly, and Refresh, OnFrame and the click handlers do
 * nothing once it is gone. The end of the trip and a tap outside both leave through OnHideFinish,
 * which stops the task and the animation before closing.
 */
#include "windows/trips/trip_popup.h"

#include "content/catalogue/car_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/scene/clock.h"
#include "field/object/game_field_object.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/tutorial/target_checker.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/popup_anchor.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"
#include "windows/trips/oil_check.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr Vec2 kSceneSize{420.0f, 150.0f};
// This and the next two widths are the distance after which a strip jumps back. Each must equal
// the drawn width of its picture, or the jump would show.
constexpr float kHillsWidth = 420.0f;
constexpr float kTreesWidth = 300.0f;
constexpr float kRoadWidth = 120.0f;
constexpr float kCarSize = 96.0f;
/// Where the vehicle stands on the road, and where the strips stand in the scene.
constexpr float kCarY = 6.0f;
constexpr float kHillsY = 22.0f;
constexpr float kTreesY = 24.0f;
/// The scene brakes over the last seconds of the trip.
constexpr double kBrakingSeconds = 2.0;
/// A frame longer than this means that the game was away.
constexpr double kStall = 1.0;

} // namespace

void UserInterface::ShowTripPopup(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& gameFieldObject) {
    auto& popup = SingleWindow<TripPopup>();
    popup.Initialize(vehicle, gameFieldObject);
    Windows().OpenMain(popup);
}

void TripPopup::Build() {
    using namespace kit;
    using Self = TripPopup;
    const auto stateIcon = [](std::string_view picture, std::string name) {
        return Icon(picture, 48).Named(std::move(name));
    };
    const Element states = Row(stateIcon("GUI/info_icon_07", "IconStateFuel").Into(_iconStateFuel),
                               stateIcon("GUI/info_icon_05", "IconStateLoad").Into(_iconStateLoad),
                               stateIcon("icons/coins_bag", "IconStateCollect").Into(_iconStateCollect));
    const Element reward =
        Pill(ItemIcon({}, 40).Into(_cargo), Number().Into(_rewardCnt)).Named("Reward").Into(_iconStateCargo);
    const Element timer = Pill(Icon("icons/time", 36), Number().Named("Timer").Into(_timerText));
    const Element speedups = Row(PriceButton({}, Tone::Gold, {this, &Self::OnOilClick}, skin::kOilIcon)
                                     .Named("SpeedupForOilButton")
                                     .Into(_speedupButton),
                                 PriceButton({}, Tone::Gold, {this, &Self::OnRealClick})
                                     .Named("SpeedupForMoneyButton")
                                     .Into(_speedupForRealButton))
                                 .Gap(skin::kGap);
    _anchor = MountPopup(
        Popup(Column(BuildScene(), Row(states, reward, Spacer(), timer).Gap(skin::kSmallGap), speedups)
                  .Gap(skin::kSmallGap))
            .Add(CloseButton().Pin(anchor::kTopRight)));
    _framesToBreak = 2.0f * GameConstants::FRAME_RATE;
}

kit::Element TripPopup::BuildScene() {
    using namespace kit;
    const Element car = ItemIcon({}, kCarSize).Into(_carIcon).Pin(anchor::kBottomLeft, {0.0f, kCarY});
    // Kept beside _carIcon because AnimateScene moves the widget, while Initialize loads the
    // picture through the icon.
    _car = car.widget();
    const Element scene = Element::Create("Scene").Size(kSceneSize.x, kSceneSize.y).PassPointer();
    // The strips are wider than the scene, for example 600 of road against 420, and the surplus
    // must be cut off.
    scene.widget().SetClips(true);
    scene.Add(Picture("trips/sky").Fill(), StripOf("trips/hills", kHillsWidth, kHillsY, _background),
              StripOf("trips/trees", kTreesWidth, kTreesY, _trees),
              StripOf("trips/road", kRoadWidth, 0, _road), car);
    _background.speed = bgSpeed;
    _trees.speed = treesSpeed;
    _road.speed = roadSpeed;
    return scene;
}

// For the road, 420 / 120 is cut to 3, and 2 more make 5 copies, 600 wide. Shifted back by a full
// 120 they still reach 480, beyond the 420 of the scene.
kit::Element TripPopup::StripOf(std::string_view picture, float width, float y, Strip& strip) {
    using namespace kit;
    // Enough copies side by side to cover the scene while the strip moves back by one of them.
    const int copies = static_cast<int>(kSceneSize.x / width) + 2;
    // No gap is allowed, since the wrap distance counts the width of one picture alone.
    const Element row = Row().Gap(0).Pin(anchor::kBottomLeft, {0.0f, y});
    for (int copy = 0; copy < copies; ++copy) {
        row.Add(Picture(picture));
    }
    strip.widget = row.widget();
    // Negative because the strip runs to the left from 0.
    strip.wrap = -width;
    return row;
}

void TripPopup::Initialize(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& targetObject) {
    _vehicle = vehicle;
    _targetObject = targetObject;
    // OnFrame stands still while _breaks is 0 or _hiding is set, and the end of an earlier trip
    // leaves both that way, so both are restored here.
    _breaks = 1.0f;
    _hiding = false;
    if (targetObject) {
        _anchor->PointAt(*targetObject);
    }
    // The scene runs to the right: the vehicle is shown heading that way.
    const LibraryItemPtr item = vehicle ? vehicle->libraryItem() : nullptr;
    if (item && item->carData && item->carData->urlSE) {
        _carIcon->Load(*item->carData->urlSE, true);
    } else {
        _carIcon->Load(item);
    }
    Refresh();
    // The cast gives null for another kind of requirement and also for none, so the arrow moves to
    // the oil button for a revenue mission only.
    if (dynamic_cast<MissionRequirementCollectRevenue*>(HelpArrow().Requirement())) {
        HelpArrow().ShowOnGui(HelpArrow().Requirement(), &_speedupButton->node(),
                              TargetTypeEnum::SpeedupForOilButton, true, RotationEnum::Top,
                              std::weak_ptr(vehicle));
    }
}

void TripPopup::Refresh() {
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (!vehicle) {
        return;
    }
    const int state = vehicle->state();
    _iconStateFuel->SetActive(state == VehicleVO::STATE_WAITING_FOR_FUELING);
    _iconStateLoad->SetActive(state == VehicleVO::STATE_WAITING_FOR_LOADING);
    _iconStateCollect->SetActive(state == VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    const bool onDuty = ShownOnDuty(state);
    // The list must be known to hold something before front() is called on it below. Of several
    // rewards only the first is shown.
    const bool reward = onDuty && vehicle->MainCargo() && !vehicle->Reward().empty();
    _iconStateCargo->SetActive(reward);
    if (reward) {
        const PriceVO& first = vehicle->Reward().front();
        _cargo->Load(Library::instance().getItemById(first.item));
        _rewardCnt->SetText(std::to_string(first.cnt));
        _speedupButton->SetPrice(vehicle->speedUpPriceOil());
        _speedupForRealButton->SetPrice(vehicle->speedUpPriceMoney());
    }
    _timerText->SetText(Utils::secondsLeftToHuman3(vehicle->timeLeft()));
    // There is no time left to buy in these two states. In the others, including the waits for
    // fuel and loading, the buttons stay visible.
    const bool speedups =
        state != VehicleVO::STATE_READY_TO_COLLECT_REWARD && state != VehicleVO::STATE_ANIMATING_RETURN;
    _speedupButton->node().SetActive(speedups);
    _speedupForRealButton->node().SetActive(speedups);
}

void TripPopup::OnFrame() {
    const double now = engine::Time().real;
    const bool stalled = now - _lastFrameTime > kStall;
    // Stored before the early return, so that time spent in skipped frames is not taken for a
    // stall later.
    _lastFrameTime = now;
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (!vehicle || _breaks == 0 || _hiding) {
        return;
    }
    AnimateScene();
    // After a long gap the text is put right at once, without waiting up to a second for
    // UpdateTimer.
    if (stalled) {
        _timerText->SetText(Utils::secondsLeftToHuman(vehicle->JobFinished() ? 0 : vehicle->timeLeft()));
    }
    if (vehicle->state() == VehicleVO::STATE_ON_DUTY) {
        _breaks = 1.0f;
    }
    if (vehicle->timeLeft() <= kBrakingSeconds) {
        _breaks *= 1.0f - 1.0f / _framesToBreak;
    }
    // Either of _breaks at 0 and _hiding, set in OnHideFinish, makes later frames return early, so
    // the popup is closed from here once for a trip.
    if (vehicle->state() == VehicleVO::STATE_READY_TO_COLLECT_REWARD) {
        _breaks = 0;
        OnHideFinish();
    }
}

void TripPopup::AnimateScene() {
    for (Strip* strip : {&_background, &_road, &_trees}) {
        // The speed is a distance per frame, not per second, and _breaks scales it from 1 at full
        // speed down to 0 at rest.
        strip->x -= strip->speed * _breaks;
        // The copies look alike, so going back by one picture width is not seen: the road returns
        // to 0 on reaching -120.
        if (strip->x <= strip->wrap) {
            strip->x = 0;
        }
        strip->widget->SetOffset({strip->x, strip->widget->offset().y});
    }
    const VehicleVOPtr vehicle = _vehicle.lock();
    const float progress = vehicle ? static_cast<float>(vehicle->progress()) : 0.0f;
    // The way is 420 - 2 * 96 = 228 long. At full speed and half the trip the vehicle stands at 5
    // + 228 * 0.5 = 119; the 5 shrinks together with _breaks.
    _car->SetOffset({5 * _breaks + (kSceneSize.x - 2 * kCarSize) * progress, kCarY});
}

// The loop has no end of its own and runs until StopTasks is called.
engine::Task TripPopup::UpdateTimer() {
    for (;;) {
        co_await engine::Seconds(1.0f);
        Refresh();
    }
}

void TripPopup::afterWindowShown() {
    // The task waits a second before its first refresh, so this one brings the contents up to date
    // at the moment of showing.
    Refresh();
    StartTask(UpdateTimer());
}

void TripPopup::beforeWindowHidden() {
    StopTasks();
}

void TripPopup::onFaderClick() {
    StopTasks();
    HelpArrow().SetVisible(false);
    OnHideFinish();
}

void TripPopup::OnHideFinish() {
    StopTasks();
    // Set before the close, so that a frame arriving while the popup goes away neither animates it
    // nor closes it again.
    _hiding = true;
    OnCloseClick();
}

// Also serves as the retry after an oil refill. It then starts from the top, so the vehicle, its
// right to a speed-up and the price are all looked up anew.
void TripPopup::OnOilClick() {
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (!vehicle || !vehicle->CanSpeedup() ||
        !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::SpeedupForOilButton)) {
        return;
    }
    HelpArrow().SetVisible(false);
    const int price = vehicle->speedUpPriceOil();
    // The price is passed twice: as the oil needed now and as the least amount that the refill
    // must reach.
    if (HasOilOrOffersRefill(price, static_cast<std::uint32_t>(price), &_speedupButton->node(),
                             {this, &TripPopup::OnOilClick})) {
        GameController::Current().vehicleSpeedUpForOil(vehicle);
    }
}

// The balance is not looked at here, unlike for oil; the vehicle goes to the controller whatever
// the player holds.
void TripPopup::OnRealClick() {
    HelpArrow().SetVisible(false);
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (vehicle && vehicle->CanSpeedup() &&
        TargetChecker::Instance().Check(vehicle, TargetTypeEnum::SpeedupForMoneyButton)) {
        GameController::Current().vehicleSpeedUpForMoney(vehicle);
    }
}

} // namespace brumvale
