/*
 * Runs the popup that sells the rest of a wait: a building's current operation for money, or a
 * plant's growth for fertiliser. Opening it binds the window to one field object, shows one of two
 * buttons and makes a first countdown. After that, each late frame with the window in the stack
 * works out the time left again and finishes once nothing is left to wait for. Both click handlers
 * run the same countdown first, so they act on the present state and price. The object is held
 * weakly, and its disappearance counts as the end of the wait.
 */
#include "windows/speedup/building_speedup_window.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/building_windows.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

// Serves as the shown price, the balance needed and the amount taken, so the three stay equal.
constexpr int kFertilizersForAPlant = 1;
constexpr const char* kFertilizerIcon = "content/icons/item_bulb_fertilizer";

} // namespace

// Initialize runs before OpenMain, so the window is already set up for this object when it shows.
// For a null object it throws, and OpenMain is not reached.
void UserInterface::ShowBuildingSpeedupWindow(const GameFieldObjectPtr& gameFieldObject) {
    auto& window = SingleWindow<BuildingSpeedupWindow>();
    window.Initialize(gameFieldObject);
    Windows().OpenMain(window);
}

// Into() fills the handles that Initialize uses, so this must run first. Both buttons are made
// here without a title; Initialize later picks the one to show.
void BuildingSpeedupWindow::Build() {
    using namespace kit;
    const Element countdown = Row(Icon("icons/time"), Progress().MinSize(220).Grow().Into(_timerText)).Gap(8);
    const Element forMoney =
        PriceButton({}, Tone::Gold, {this, &BuildingSpeedupWindow::OnSpeedupBuildingClick});
    const Element forFertilizer = PriceButton(
        {}, Tone::Primary, {this, &BuildingSpeedupWindow::OnSpeedupGrowingPlantClick}, kFertilizerIcon);
    _anchor = MountPopup(Popup(Column(
        Row(Disc(ItemIcon({}, 84).Into(_assetIcon), 100), Column(Heading().Into(_title), countdown).Gap(8)),
        Row(forMoney.Named("SpeedupButton").Into(_speedupBuildingButton),
            forFertilizer.Named("FertilizeButton").Into(_speedupGrowinfPlantButton)))));
}

void BuildingSpeedupWindow::Initialize(const GameFieldObjectPtr& gameFieldObject) {
    if (!gameFieldObject) {
        throw std::invalid_argument("There is nothing to speed up");
    }
    _gameFieldObject = gameFieldObject;
    _title->SetText(gameFieldObject->libraryItem()->title);
    _assetIcon->Load(gameFieldObject->libraryItem());
    _anchor->PointAt(*gameFieldObject);
    // Growth is tested before building data, as in UpdateCountdown, so an object that has both is
    // treated as a plant in both places. With neither, UpdateCountdown returns false and the first
    // late frame with the window in the stack closes it.
    if (gameFieldObject->growData()) {
        InitializeAsGrowingPlant();
    } else if (gameFieldObject->buildingData()) {
        InitializeAsBuilding(*gameFieldObject);
    }
    // The result is ignored because the window is not open yet; a wait that is already over is
    // caught by OnLateFrame.
    UpdateCountdown();
}

void BuildingSpeedupWindow::InitializeAsBuilding(const GameFieldObject& building) {
    // UpdateBuilding compares the live state with this one, so that the time of a following
    // operation is not sold under the present one.
    _operation = building.buildingData()->state();
    _speedupBuildingButton->SetTitle(VantrelTexts::TXT_BTN_SPEEDUP);
    _speedupBuildingButton->node().SetActive(true);
    _speedupGrowinfPlantButton->node().SetActive(false);
}

void BuildingSpeedupWindow::InitializeAsGrowingPlant() {
    _speedupGrowinfPlantButton->SetTitle(VantrelTexts::TXT_BTN_SPEEDUP);
    // The plant's price is constant, so it is set once here. A building's price depends on the
    // time left and is set again in UpdateBuilding.
    _speedupGrowinfPlantButton->SetPrice(kFertilizersForAPlant);
    _speedupGrowinfPlantButton->node().SetActive(true);
    _speedupBuildingButton->node().SetActive(false);
}

void BuildingSpeedupWindow::OnLateFrame() {
    // The stack test comes first for a reason: Finish drops the object, so UpdateCountdown stays
    // false afterwards, and without the test each later frame would close the window and continue
    // the tutorial again.
    if (WindowsManager::Instance().IsWindowInStack(*this) && !UpdateCountdown()) {
        Finish();
    }
}

bool BuildingSpeedupWindow::UpdateCountdown() {
    // The local shared pointer keeps the object alive while the update methods work on references
    // to it.
    const GameFieldObjectPtr object = _gameFieldObject.lock();
    if (object && object->growData()) {
        return UpdateGrowingPlant(*object);
    }
    return object && object->buildingData() && UpdateBuilding(*object);
}

bool BuildingSpeedupWindow::UpdateBuilding(const GameFieldObject& building) {
    const GameFieldObjectBuildingData& data = *building.buildingData();
    // A negative rest is raised to 0 first, because it would not fit the unsigned type. The cast
    // drops the fraction, so with 0.8 seconds left the wait already counts as over.
    const auto left = static_cast<std::uint32_t>(std::max(0.0, data.getBuildingTimeLeft()));
    // After a jump of the clock the building may be at its next operation already.
    if (left == 0 || data.state() != _operation) {
        return false;
    }
    _price = GetBuildingSpeedUpPrice(left);
    _speedupBuildingButton->SetPrice(_price);
    ShowTime(left, data.workDuration());
    return true;
}

bool BuildingSpeedupWindow::UpdateGrowingPlant(const GameFieldObject& plant) {
    const GameFieldObjectGrowData& data = *plant.growData();
    // Growth is timed from the moment of seeding: with growTime 600, seedTime 1000 and a clock at
    // 1450, 600 - 450 leaves 150 seconds.
    const double left = data.growTime - (UnixNow() - data.seedTime);
    if (left <= 0) {
        return false;
    }
    _price = kFertilizersForAPlant;
    ShowTime(left, data.growTime);
    return true;
}

void BuildingSpeedupWindow::ShowTime(double secondsLeft, double duration) {
    _timerText->SetText(Utils::secondsLeftToHuman(secondsLeft));
    // The meter fills as the wait shrinks: 30 seconds left of 120 give 1 - 30 / 120 = 0.75.
    _timerText->SetValue(static_cast<float>(1 - secondsLeft / duration));
}

// The tariff follows the kind of wait: construction and upgrade share one, and production has one
// for generators and one for factories. Whatever matches none of these, such as PRODUCTION in
// another type of building, falls through to the general tariff. The object is locked again here
// because the method is public and can be called without a countdown.
int BuildingSpeedupWindow::GetBuildingSpeedUpPrice(std::uint32_t secondsLeft) const {
    const GameFieldObjectPtr building = _gameFieldObject.lock();
    if (!building || !building->buildingData()) {
        return 0;
    }
    const GameFieldObjectBuildingData& data = *building->buildingData();
    if (data.state() == BuildingState::NEW || data.state() == BuildingState::UPGRADING) {
        return Globals::GetSpeedupConstructionForMoney(secondsLeft);
    }
    if (data.state() == BuildingState::PRODUCTION && data.buildingType() == BuildingType::GENERATOR) {
        return Globals::GetSpeedupGenerationForMoney(secondsLeft);
    }
    if (data.state() == BuildingState::PRODUCTION && data.IsFactory()) {
        return Globals::GetSpeedupProductionForMoney(secondsLeft);
    }
    return Globals::getSpeedupForMoney(secondsLeft);
}

void BuildingSpeedupWindow::OnSpeedupBuildingClick() {
    // The wait may have ended since the last frame, and then there is nothing to pay for.
    if (!UpdateCountdown()) {
        return;
    }
    AudioManager::PlayClick();
    GameController& game = GameController::Current();
    // With 8 in hand and a price of 10 the bank opens and this window is not finished: it keeps
    // its object, and the countdown goes on.
    if (game.getResourceValue(Globals::RESOURCE_MONEY) < _price) {
        VantrelGUI::instance().openBankWindow(true, std::string(Globals::RESOURCE_MONEY));
        return;
    }
    if (_price > 0) {
        game.onBuildingSpeedup(_gameFieldObject.lock(), static_cast<std::uint32_t>(_price));
    }
    Finish();
}

void BuildingSpeedupWindow::OnSpeedupGrowingPlantClick() {
    if (!UpdateCountdown()) {
        return;
    }
    AudioManager::PlayClick();
    GameController& game = GameController::Current();
    if (game.getResourceValue(Globals::RESOURCE_GROW_BOOSTER) < kFertilizersForAPlant) {
        UserInterface::Instance().ShowBuyFertilizerWindow(true);
        return;
    }
    // Held in a local, so the flying text can still start from the plant after onGrowSpeedUp, even
    // if the field has let go of it by then.
    const GameFieldObjectPtr plant = _gameFieldObject.lock();
    game.modifyResourceValue(Globals::RESOURCE_GROW_BOOSTER, -kFertilizersForAPlant);
    game.onGrowSpeedUp(plant);
    BonusManager::Instance().addFlyingValueTextFromSprite(Globals::RESOURCE_GROW_BOOSTER,
                                                          -kFertilizersForAPlant, *plant);
    Finish();
}

void BuildingSpeedupWindow::Finish() {
    // Dropped first, so that a click arriving after this finds no object, fails UpdateCountdown
    // and pays nothing.
    _gameFieldObject.reset();
    WindowsManager::Instance().CloseWindow(*this);
    tutorial::TutorialManager::Instance().ContinueTutorial();
}

void BuildingSpeedupWindow::afterWindowShown() {
    if (!tutorial::TutorialManager::Instance().BlockedByTutorialArrow()) {
        return;
    }
    // Initialize left just one of the buttons active, so that tells which offer the arrow must
    // point at.
    const auto& button =
        _speedupBuildingButton->node().activeSelf() ? _speedupBuildingButton : _speedupGrowinfPlantButton;
    TutorialArrow& arrow = HelpArrow();
    // The arrow keeps its own requirement and obligation; only its target changes to the button.
    arrow.ShowOnGui(arrow.Requirement(), &button->node(), TargetTypeEnum::ActionConfirmButton,
                    arrow.Obligatory(), RotationEnum::Left);
}

// Unlike Finish, this neither drops the object nor continues the tutorial.
void BuildingSpeedupWindow::onFaderClick() {
    if (AcceptTapOutside()) {
        WindowsManager::Instance().CloseWindow(*this);
    }
}

} // namespace brumvale
