/*
 * Builds the controller of a game session, wires its managers to the HUD and to each other, and
 * drives them on each tick. instantinate puts the controller in a scene-wide slot, then
 * postInstantiate creates the managers, and RegisterListeners subscribes to input, windows and
 * transport last. Window and build mode changes meet in GetInputMode, which picks the handler for
 * field input. Inventory changes come back as events, which feed the missions, the oil refiller
 * and the level checks. Buildings ready for boosters wait in a list that the tick works through
 * one at a time.
 */
#include "gameplay/controller/game_controller.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/grow_manager.h"
#include "field/object/game_field_object.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/life/citizens_manager.h"
#include "fieldview/viewport/game_view_port.h"
#include "fieldview/weather/rainfall_controller.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/error.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/field_connection.h"
#include "gameplay/input/input_event_manager.h"
#include "gameplay/input/input_mode_build_road.h"
#include "gameplay/input/input_mode_move_object.h"
#include "gameplay/input/input_mode_use.h"
#include "gameplay/oil/oil_refiller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/field/field_missions.h"
#include "missions/manager/finish_building_helper.h"
#include "missions/manager/mission_manager.h"
#include "missions/manager/mission_manager_event.h"
#include "missions/tutorial/reminder.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/safe/safe_manager.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"
#include "ui/window/windows_manager.h"

#include <algorithm>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// Ticks that the automatic collection lets pass between two buildings.
constexpr int kAutoCollectInterval = 120;

// Lets the scene hold the session's controller. No slot and an empty slot both mean that there is
// no session, and instance() returns null for either.
struct ControllerSlot : engine::System {
    std::shared_ptr<GameController> controller;
};

IHomeHud& Hud() {
    return UserInterface::Instance().GetHomeHud();
}

void RefreshStateIcons(const GameFieldObjects& objects) {
    for (const GameFieldObjectPtr& object : objects) {
        if (object->buildingData()) {
            object->buildingData()->updateStateIcon();
        }
    }
}

/// Boosters collect only what needs no room in the warehouse.
bool CanBeCollectedByBooster(const GameFieldObject& object) {
    // Coins with experience pass, coins with one other item fail, and an empty bonus list passes
    // because all_of is true for an empty range.
    const GameFieldObjectBuildingDataPtr& building = object.buildingData();
    return building && building->state() == BuildingState::PRODUCTION_COMPLETE &&
           !building->roadRequiredButNotExists() &&
           std::ranges::all_of(object.libraryItem()->buildingData->bonus, [](const PriceVO& entry) {
               return entry.item == Globals::RESOURCE_COINS || entry.item == Globals::RESOURCE_EXPERIENCE;
           });
}

} // namespace

// ---- lifetime

GameController::GameController() = default;

GameController::~GameController() {
    // The field and the inventory must not call back while the members go.
    Expire();
    // The links are cleared if this controller had set them up and the slot is now empty. With a
    // successor in the slot they are left alone, as its own postInstantiate replaces them.
    if (_postInstantiate && !instance()) {
        DisconnectField();
    }
}

GameController* GameController::instance() {
    const ControllerSlot* slot = engine::Scene::Find<ControllerSlot>();
    return slot ? slot->controller.get() : nullptr;
}

GameController& GameController::Current() {
    if (!instance()) {
        throw Error("There is no game session");
    }
    return *instance();
}

void GameController::setInstance(std::shared_ptr<GameController> controller) {
    if (instance()) {
        instance()->UnregisterListeners();
    }
    // After the swap the parameter holds the former controller. If that was its last owner, it is
    // destroyed once the slot already has its new value, which is what the destructor's test of
    // instance() relies on.
    engine::Scene::Get<ControllerSlot>().controller.swap(controller);
}

GameController& GameController::instantinate() {
    if (!instance()) {
        // The slot is filled before postInstantiate, so anything that runs during the set-up can
        // already reach the controller through Current(). RegisterListeners has to follow, because
        // it uses the transport manager that postInstantiate creates.
        setInstance(std::make_shared<GameController>());
        instance()->postInstantiate();
        instance()->RegisterListeners();
    }
    return Current();
}

void GameController::postInstantiate() {
    engine::LogInfo("GameController: postInstantiate()");
    if (_postInstantiate) {
        throw Error("Post instantiate already executed");
    }
    _postInstantiate = true;

    // The order matters from here on: the viewport needs the field, and the finish-building helper
    // needs the player's inventory.
    _field = std::make_shared<GameField>();
    _viewPort = std::make_shared<GameViewPort>();
    _viewPort->setField(_field);
    _playerSelf = std::make_shared<PlayerSelf>(&Garage::Create);
    _finishBuildingHelper = std::make_unique<FinishBuildingHelper>(_playerSelf->inventory);
    CreateOilManagers();
    CreateSafeManager();
    _adsManager = std::make_unique<AdsManager>();
    _boostManager = std::make_unique<BoostManager>();
    _discounts = std::make_unique<Discounts>();

    ConnectField(*this);
    VantrelGUI::instance().gameController = this;
    TransportManager::CreateInstance().setGameField(_field);
    CitizensManager& citizens = CitizensManager::Instance();
    citizens.setGameField(_field);
    citizens.SetIsFriendField(false);
    Runtime::instance().registerRuntime(*this);
    BonusManager::Instance().Initialize();
    CreateMissionManager();
    citizens.Initialize();
    // Comes last because the handlers use what was built above, such as the oil refiller and the
    // field.
    WatchInventory();
}

// Oil makes a round trip: what the refiller generates is added to the inventory, and the
// inventory's change event reports the new amount back through handlerOilRealValueChanged.
// Spending oil reaches the refiller by the same event.
void GameController::CreateOilManagers() {
    _oilRefiller = std::make_unique<OilRefiller>();
    _oilRefiller->OilGenerated.Add(
        {this, [this](int count) { modifyResourceValue(Globals::RESOURCE_OIL, count); }});
    const auto showOil = [this] {
        const OilRefiller& refiller = *_oilRefiller;
        // A full tank waits for nothing: the time left when it filled up would stand still on the HUD.
        const bool full = refiller.Value() >= refiller.MaxValue();
        Hud().UpdateOil(refiller.Value(), refiller.MaxValue(), full ? 0 : refiller.TimeForNextRefill());
    };
    _oilRefiller->GuiUpdate.Add({this, showOil});

    _freeOilManager = std::make_unique<FreeOilManager>();
    _freeOilManager->FreeOilStart.Add(
        {this, [this] { Hud().SetFreeOilFinishTime(_freeOilManager->FinishTime()); }});
    // Needs no owner, unlike the listener above, because the lambda captures nothing of this
    // controller.
    _freeOilManager->FreeOilFinish.Add([] { Hud().SetFreeOilFinishTime(0); });
}

void GameController::CreateSafeManager() {
    _safeManager = std::make_unique<SafeManager>();
    _safeManager->ValueChanged.Add([](int value) { Hud().UpdateSafeValue(value); });
    const auto showSafe = [this] {
        Hud().UpdateSafeValue(_safeManager->Value());
        Hud().SetSafeEnabled(true);
    };
    // Loading shows the value and also enables the safe on the HUD; later value changes just
    // refresh the figure.
    _safeManager->Loaded.Add({this, showSafe});
}

void GameController::CreateMissionManager() {
    using Event = MissionManagerEvent;
    MissionManager& missions = MissionManager::CreateInstance();
    // Missions that start while the game loads have a handler of their own, apart from those that
    // start during play.
    missions.addEventListener(Event::MISSION_STARTED, {this, &GameController::handlerMissionStarted});
    missions.addEventListener(Event::MISSION_STARTED_AT_LOAD,
                              {this, &GameController::handlerMissionStartedAtLoad});
    missions.addEventListener(Event::MISSION_PROGRESS, {this, &GameController::handlerMissionProgress});
    missions.addEventListener(Event::MISSION_FINISHED, {this, &GameController::handlerMissionFinished});
    missions.addEventListener(Event::MISSION_TIMEOUT, {this, &GameController::handlerMissionTimeout});
    missions.NewMissionsListUpdate.Add({this, &GameController::UpdateMissionsBadge});
    missions.MissionsListUpdate.Add({this, &GameController::UpdateMissionsBadge});
}

// The real value is what the player holds, while the visual one is what the screen shows and may
// catch up later. The first listener hears of every item and the others of one item each, so a
// change of oil reaches both handlerInventoryRealValueChanged and handlerOilRealValueChanged.
void GameController::WatchInventory() {
    constexpr std::string_view kReal = InventoryEvent::REAL_VALUE_CHANGED;
    constexpr std::string_view kVisual = InventoryEvent::VISUAL_VALUE_CHANGED;
    Inventory& inventory = _playerSelf->inventory;
    inventory.addEventListener(kReal, {this, &GameController::handlerInventoryRealValueChanged});
    inventory.addItemEventListener(Globals::RESOURCE_OIL, kReal,
                                   {this, &GameController::handlerOilRealValueChanged});
    inventory.addItemEventListener(Globals::RESOURCE_EXPERIENCE, kReal,
                                   {this, &GameController::handlerExperienceRealValueChanged});
    inventory.addItemEventListener(Globals::RESOURCE_REPUTATION, kVisual,
                                   {this, &GameController::handlerReputationVisualValueChanged});
    inventory.addItemEventListener(ObjectId::ITEM_CERTIFICATE_PARK, kVisual,
                                   {this, &GameController::handlerCertificateParkChanged});
    for (const StaticId key : {ObjectId::ITEM_CERTIFICATE_ISLAND_2, ObjectId::ITEM_CERTIFICATE_ISLAND_3}) {
        inventory.addItemEventListener(key, kVisual, {this, &GameController::HandlerIslandKeysChanged});
    }
}

void GameController::RegisterListeners() {
    engine::LogInfo("GameController: RegisterListeners");
    InputEventManager::Instance().SectorUnderCursorChanged.Add(
        {this, &GameController::handlerViewPortSectorUnderCursorChanged});
    WindowsManager& windows = WindowsManager::Instance();
    windows.WindowShowStart.Add({this, &GameController::WindowsManagerOnWindowShowStart});
    windows.AllWindowsClosed.Add({this, &GameController::WindowsManagerOnAllWindowsClosed});
    TransportManager::Current().VehiclesWaitingForActionChanged.Add(
        {this, &GameController::OnVehiclesWaitingForActionChanged});
}

// Undoes RegisterListeners, so a subscription added there needs its removal here. Each manager is
// looked up in a way that may give null, since it can be gone before the controller is.
void GameController::UnregisterListeners() {
    engine::LogInfo("GameController: UnregisterListeners");
    if (InputEventManager* input = InputEventManager::Existing()) {
        input->SectorUnderCursorChanged.RemoveAllOf(this);
    }
    if (WindowsManager* windows = WindowsManager::Existing()) {
        windows->WindowShowStart.RemoveAllOf(this);
        windows->AllWindowsClosed.RemoveAllOf(this);
    }
    if (TransportManager* transport = TransportManager::instance()) {
        transport->VehiclesWaitingForActionChanged.RemoveAllOf(this);
    }
}

void GameController::onCriticalError(std::string_view errorCode, std::string_view errorMessage) {
    // The first error wins: exchange sets the flag and returns its old value, so later errors open
    // no second window. The same flag makes update() stop after the assets.
    if (std::exchange(_criticalErrorFlag, true)) {
        return;
    }
    VantrelGUI::instance().openErrorMessageWindow(std::string(errorMessage),
                                                  fmt::format("ERROR {}", errorCode), true, true);
    // These queues belong to the ActionManager and do not stop with the controller's tick, so they
    // are paused here.
    ActionManager::instance().setPauseQueue(Globals::TRANSPORT_ANIMATION_QUEUE, true);
    ActionManager::instance().setPauseQueue(Globals::PEOPLES_ANIMATION_QUEUE, true);
}

// ---- modes

void GameController::setGameMode(int mode) {
    engine::LogInfo("game mode changed {}", mode);
    _gameMode = mode;
    hideSectorCursor();
    RefreshStateIcons(_field->getAllBuildings());
    if (mode == Globals::MODE_BUILD) {
        Hud().SetBuildSelectMode();
    } else if (mode == Globals::MODE_USE) {
        _field->setHighlightEnabled(true);
        Hud().SetUseMode();
    } else {
        // Any other mode leaves the HUD, the field missions and the vehicle pop-ups as they were.
        return;
    }
    FieldMissions::SetFieldMissionsVisible(mode == Globals::MODE_USE);
    ShowVehiclesStatePopups(mode == Globals::MODE_USE);
}

void GameController::setBuildMode(int mode) {
    engine::LogInfo("build mode changed {}", mode);
    _buildMode = mode;
    // The input mode is derived from the build mode, so the two must change together.
    UpdateInputEventMode();
}

IInputMode* GameController::GetInputMode() const {
    // Tested before the build mode, so an open window overrides all of them.
    if (WindowsManager::Instance().IsAnyWindowOpened()) {
        return nullptr;
    }
    switch (_buildMode) {
    case Globals::BUILD_MODE_NONE:
        return &InputModeUse::Instance();
    case Globals::BUILD_MODE_FIELD:
    // Objects from the field, the warehouse and the shop are handled alike once they are being
    // placed, so the three modes share one handler.
    case Globals::BUILD_MODE_INVENTORY:
    case Globals::BUILD_MODE_SHOP:
        return &InputModeMoveObject::Instance();
    case Globals::BUILD_MODE_ROAD:
        return &InputModeBuildRoad::Instance();
    default:
        return nullptr;
    }
}

void GameController::UpdateInputEventMode() {
    InputEventManager::Instance().SetInputMode(GetInputMode());
}

// Two switches with different conditions: input as a whole waits for the start of play, and the
// pointer also needs all windows closed. During play with a window open, the first is on and the
// second off.
void GameController::UpdateInputEventManagerState() {
    InputEventManager& input = InputEventManager::Instance();
    input.SetEnabled(_initialized);
    input.SetPointerEnabled(_initialized && !WindowsManager::Instance().IsAnyWindowOpened());
}

void GameController::WindowsManagerOnWindowShowStart() {
    UpdateInputEventManagerState();
}

void GameController::WindowsManagerOnAllWindowsClosed() {
    UpdateInputEventManagerState();
    // A build mode set while a window was open gave a null input mode, so the mode has to be
    // chosen again now that GetInputMode can answer.
    UpdateInputEventMode();
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

void GameController::resetReminder() {
    if (_reminder) {
        _reminder->reset();
    }
}

// ---- the tick

void GameController::update() {
    // The tick passes several gates. Nothing runs before postInstantiate, only the assets run
    // after a critical error, and daylight and rain wait until play has started, while managers
    // and field already run during the launch.
    if (!_postInstantiate) {
        return;
    }
    AssetsManager::instance().update();
    if (_criticalErrorFlag) {
        return;
    }
    UpdateManagers();
    if (FriendFieldController* visit = friendFieldController()) {
        visit->update();
    }
    if (_reputationChanged) {
        checkForNewLevelReputation();
    }
    RunCollectBoosters();
    _field->update();
    // The local copy keeps the carried object alive should its own update empty the hand.
    if (const GameFieldObjectPtr carried = _objectInHand) {
        carried->update();
    }
    CountDownHold();
    if (!_initialized) {
        return;
    }
    if (const auto dayTime = Game::Facade::GetDayTimeController()) {
        dayTime->Update();
    }
    // A copy, because the rain ends itself from inside its update.
    if (const auto rain = _rainfall) {
        rain->Update();
    }
}

void GameController::UpdateManagers() {
    TransportManager::Current().update();
    GrowManager::instance().update();
    MissionManager::Current().update();
    _boostManager->update();
    _discounts->update();
    // These three work from unix time, so they stand still until the clock has been initialised.
    if (const TimeManager& clock = TimeManager::Instance(); clock.Initialized()) {
        _freeOilManager->UpdateTime(clock.UnixTimeRound());
        _oilRefiller->UpdateTime(clock.UnixTimeRound());
        _safeManager->UpdateTime(clock.UnixTimeRound());
    }
}

// ---- collection by boosters

void GameController::registerGeneratorBuildingPendingCollection(const GameFieldObjectPtr& object) {
    // The list holds weak pointers, so waiting here does not keep a removed building alive.
    // Nothing checks for duplicates.
    _generatorBuildingsPendingCollection.push_back(object);
}

void GameController::unregisterGeneratorBuildingPendingCollection(const GameFieldObjectPtr& object) {
    // Drops every entry of the object, however often it was registered. A null object would match
    // the entries whose building has expired.
    std::erase_if(_generatorBuildingsPendingCollection,
                  [&](const auto& pending) { return pending.lock() == object; });
}

void GameController::RunCollectBoosters() {
    // Both boosters pause during a visit, and the list keeps its entries until the player is home.
    if (isVisitingFriend()) {
        return;
    }
    if (Globals::BOOST_COLLECT_ALL_ENABLED) {
        // Collect-all switches itself off as soon as the list is empty, so a building that becomes
        // ready later is not covered by it.
        Globals::BOOST_COLLECT_ALL_ENABLED = !_generatorBuildingsPendingCollection.empty();
    }
    if (Globals::BOOST_COLLECT_ALL_ENABLED) {
        AutoCollect(0);
    }
    // With both boosters on, collect-all sets the timer to 0 on each tick and this call raises it
    // to 1, so the slower one never reaches its 120 until the other has ended.
    if (Globals::BOOST_COLLECT_AUTOMATIC_ENABLED && !_generatorBuildingsPendingCollection.empty()) {
        AutoCollect(kAutoCollectInterval);
    }
}

void GameController::AutoCollect(int interval) {
    // With an interval of 120 the timer climbs from 0 to 120 over 120 calls, and the next call
    // takes a building. With 0 every call takes one.
    if (_autoCollectTimer < interval) {
        ++_autoCollectTimer;
        return;
    }
    _autoCollectTimer = 0;
    auto& pending = _generatorBuildingsPendingCollection;
    if (pending.empty()) {
        return;
    }
    const GameFieldObjectPtr building = pending.front().lock();
    // The entry goes before the building is examined, so one that is gone or cannot be collected
    // uses up this turn but does not hold up those behind it.
    pending.erase(pending.begin());
    if (!building || !CanBeCollectedByBooster(*building)) {
        return;
    }
    // Collect-all takes the bonus directly, while the automatic booster acts as a click on the
    // building that earns nothing for the safe.
    if (interval == 0) {
        onBuildingBonusCollect(building);
    } else {
        OnFieldObjectClick(building, false);
    }
}

// ---- inventory events

void GameController::handlerInventoryRealValueChanged(const FEvent& event) {
    const auto* change = dynamic_cast<const InventoryEvent*>(&event);
    if (!change) {
        return;
    }
    // The event names an inventory entry, while missions, marketing and the library go by the
    // library id stored in it.
    const std::string& itemId = _playerSelf->inventory.getItem(change->itemId).libraryItemId;
    // Signed, so going from 5 to 3 gives -2.
    const int delta = change->newValue - change->oldValue;
    // Inventory changes can arrive while there is no mission manager, and they still have to reach
    // marketing and the icons.
    if (MissionManager* missions = MissionManager::instance()) {
        missions->onItemsChangedDelta(itemId, delta);
    }
    MarketingManager::Instance().OnResourceChanged(itemId, change->newValue, delta);
    if (const LibraryItemPtr item = Library::instance().getItemById(itemId); item && item->modifierData) {
        // Their bubbles show whether the warehouse has room for their output.
        RefreshStateIcons(_field->getBuildingsProduced(itemId));
    }
}

void GameController::handlerOilRealValueChanged(const FEvent& event) {
    // The cast to a reference throws std::bad_cast for any other event type, whereas
    // handlerInventoryRealValueChanged ignores such an event.
    _oilRefiller->OnOilModified(dynamic_cast<const InventoryEvent&>(event).newValue);
}

void GameController::handlerExperienceRealValueChanged() {
    checkForNewLevel();
}

void GameController::handlerReputationVisualValueChanged() {
    // Just marks the change and leaves the level check to the tick, so several changes before the
    // flag is next tested lead to one check. Experience, in contrast, is checked within the event
    // itself.
    _reputationChanged = true;
}

} // namespace brumvale
