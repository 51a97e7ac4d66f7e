/*
 * Sets up the root object of a game session and carries it from creation to play. Creation puts
 * the root on the stage, stores it in a scene-wide slot, wires the HUD buttons and builds the game
 * controller; Launch then starts the loading chain on that controller. When the chain finishes,
 * the HUDs and missions are told, and the remaining managers follow once the licence has been
 * accepted. Replacing the root disconnects the previous one from the HUD signals, which outlive
 * it.
 */
#include "server/session/vantrel.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/geometry/iso_math.h"
#include "field/grow_manager.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/display/display_tree.h"
#include "foundation/storage/local_storage.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/launch/action_initialize_game.h"
#include "server/session/main.h"
#include "transport/facade/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/common_hud.h"
#include "ui/hud/home_hud.h"
#include "ui/hud/i_friend_hud.h"
#include "ui/startup/gdpr_warning_startup_window.h"
#include "ui/startup/loading_screen.h"

namespace brumvale {
namespace {

// Owns the current root, so the object lives on even when the display tree lets go of it. The slot
// belongs to the engine's scene, not to a static variable.
struct RootSlot : engine::System {
    std::shared_ptr<Vantrel> root;
};

// Pairs a HUD signal with the method that answers it. The signal is held by reference, so a
// command is meant for immediate use and must not be kept longer than the HUD.
struct HudCommand {
    engine::Signal<>& click;
    void (Vantrel::*handler)();
};

// Serves both connecting and disconnecting: InitializeHomeHud and RemoveListeners each build the
// list afresh. A button added here is therefore also released when the session ends, with no
// second list to maintain.
std::vector<HudCommand> HomeHudCommands() {
    IHomeHud& hud = UserInterface::Instance().GetHomeHud();
    return {{hud.MissionsClick, &Vantrel::MissionsClickHandler},
            {hud.FriendsClick, &Vantrel::FriendsClickHandler},
            {hud.TripsClick, &Vantrel::TripsClickHandler},
            {hud.EditClick, &Vantrel::EditClickHandler},
            {hud.RoadsClick, &Vantrel::RoadsClickHandler},
            {hud.ShopClick, &Vantrel::ShopClickHandler},
            {hud.SettingsClick, &Vantrel::SettingsClickHandler},
            {hud.BankClick, &Vantrel::BankClickHandler},
            {hud.FuelClick, &Vantrel::FuelClickHandler},
            {hud.InventoryClick, &Vantrel::InventoryClickHandler},
            {hud.SafeClick, &Vantrel::SafeClickHandler},
            {hud.EventClick, &Vantrel::GameEventClickHandler},
            {hud.GetHomeHudBuild().MoveToWarehouseClick, &Vantrel::MoveToWarehouseClickHandler},
            {hud.GetHomeHudBuild().DestroyClick, &Vantrel::DestroyClickHandler},
            {hud.GetHomeHudBuild().ConfirmClick, &Vantrel::BuildConfirmClick},
            {hud.GetHomeHudBuild().CancelClick, &Vantrel::BuildCancelClick},
            {hud.GetHomeHudBuildRoad().ConfirmClick, &Vantrel::BuildRoadConfirmClick},
            {hud.GetHomeHudBuildRoad().CancelClick, &Vantrel::BuildRoadCancelClick},
            {hud.GetHomeHudSelect().ConfirmClick, &Vantrel::ExitEditModeHandler}};
}

std::vector<HudCommand> FriendHudCommands() {
    IFriendHud& hud = UserInterface::Instance().GetFriendHud();
    return {{hud.SettingsClick, &Vantrel::SettingsClickHandler}, {hud.HomeClick, &Vantrel::HomeClickHandler}};
}

/// The queues are ticked in this order.
void CreateActionQueues() {
    // The flag goes to setParallelExecution: false for the first two queues and the last, true for
    // the four between. Moving a row changes the tick order.
    constexpr std::pair<StaticId, bool> kParallelByName[] = {
        {VantrelGlobals::USE_ACTION_QUEUE, false},         {VantrelGlobals::MISSION_ICONS_QUEUE, false},
        {VantrelGlobals::ICONS_SCROLL_QUEUE, true},        {VantrelGlobals::PEOPLES_ANIMATION_QUEUE, true},
        {VantrelGlobals::TRANSPORT_ANIMATION_QUEUE, true}, {VantrelGlobals::BUILDED_ANIMATION_QUEUE, true},
        {VantrelGlobals::BACKGROUND_TASKS_QUEUE, false}};
    for (const auto& [name, parallel] : kParallelByName) {
        ActionManager::instance().getQueueByName(name).setParallelExecution(parallel);
    }
}

/// The listeners end with the session's inventory.
void ConnectHudCounters(Inventory& inventory) {
    const auto follow = [&](std::string_view itemId, void (*show)(UserInterface&, int)) {
        // Captures nothing but the function pointer, so the listener stays valid after this
        // function has returned. The HUD is looked up at each change instead of being stored. Of
        // the signal's two numbers, the second is the one shown.
        inventory.getItem(itemId).Changed.Add(
            [show](int, int amount) { show(UserInterface::Instance(), amount); });
    };
    follow(VantrelGlobals::RESOURCE_COINS,
           [](UserInterface& ui, int amount) { ui.GetHomeHud().SetCoins(amount); });
    follow(VantrelGlobals::RESOURCE_MONEY,
           [](UserInterface& ui, int amount) { ui.GetHomeHud().SetReal(amount); });
    follow(VantrelGlobals::RESOURCE_EXPERIENCE,
           [](UserInterface& ui, int amount) { ui.GetHomeHud().UpdateExperience(amount, false); });
    follow(VantrelGlobals::RESOURCE_REPUTATION,
           [](UserInterface& ui, int amount) { ui.GetFriendHud().SetReputation(amount); });
}

} // namespace

std::shared_ptr<Vantrel> Vantrel::Create() {
    auto root = CreateWithoutLaunch();
    root->Launch();
    return root;
}

// The order matters: the root becomes the instance before entryPoint runs, so code called from
// there already finds it through instance(). A root that exists already is reported in the log and
// then replaced by setInstance.
std::shared_ptr<Vantrel> Vantrel::CreateWithoutLaunch() {
    if (instance()) {
        engine::LogError("Vantrel already instantinated");
    }
    auto root = std::make_shared<Vantrel>();
    DisplayTree::stage()->addChild(root);
    setInstance(root);
    root->entryPoint();
    return root;
}

Vantrel* Vantrel::instance() {
    const RootSlot* slot = engine::Scene::Find<RootSlot>();
    // Covers two cases of null: no slot in the scene, or a slot whose root has been cleared.
    return slot ? slot->root.get() : nullptr;
}

// Also accepts null, which ends the session without starting another. The new root is stored
// first; the old one is held by the local pointer, so it is still alive while its listeners are
// removed and it leaves the stage.
void Vantrel::setInstance(std::shared_ptr<Vantrel> root) {
    DisplayTree::setGameInstance(root.get());
    if (const auto previous = std::exchange(engine::Scene::Get<RootSlot>().root, std::move(root))) {
        previous->RemoveListeners();
        DisplayTree::stage()->removeChild(previous);
    }
}

void Vantrel::entryPoint() {
    InitializeCommonHud();
    InitializeHomeHud();
    InitializeFriendHud();
    // Must follow the three calls above, because InitializeHomeHud shows the home HUD. The HUD
    // mode is set later, in handlerGameInitialized.
    UserInterface::Instance().HideHuds();

    EffectFactory::PreInstantiate();
    CreateActionQueues();
    // Creates the controller that Launch later reads through Current(), so entryPoint has to come
    // before Launch. shared_from_this needs a viewport already owned by a shared pointer.
    addChild(GameController::instantinate().viewPort().shared_from_this());
    Game::Facade::GetCameraController()->SmoothLookAt(IsoMath::ToWorld(Cell{0, 0}));
}

void Vantrel::Launch() {
    GameController& controller = GameController::Current();
    const auto chain = std::make_shared<ActionInitializeGame>(controller, controller.field());
    // Listens before the chain is started, so that even a chain that finishes at once is heard.
    chain->addEventListener(ActionEvent::ACTION_FINISHED, {this, &Vantrel::handlerGameInitialized});
    ActionManager::instance().startAction(chain);
}

void Vantrel::InitializeCommonHud() {
    UserInterface::Instance().GetCommonHud();
}

void Vantrel::InitializeHomeHud() {
    IHomeHud& hud = UserInterface::Instance().GetHomeHud();
    hud.Show();
    hud.SetHudEnabled(true);
    hud.SetSafeEnabled(false);
    for (const HudCommand& command : HomeHudCommands()) {
        command.click.Add({this, command.handler});
    }
}

void Vantrel::InitializeFriendHud() {
    UserInterface::Instance().GetFriendHud().SetHudEnabled(true);
    for (const HudCommand& command : FriendHudCommands()) {
        command.click.Add({this, command.handler});
    }
}

// Removes by owner, so listeners that other objects have put on the same signals stay connected.
void Vantrel::RemoveListeners() {
    for (const auto& commands : {HomeHudCommands(), FriendHudCommands()}) {
        for (const HudCommand& command : commands) {
            command.click.RemoveAllOf(this);
        }
    }
    UserInterface::Instance().GetFriendHud().SetHudEnabled(true);
}

// Play does not start here yet. With no consent stored, the chain pauses at the consent window and
// resumes from its callback; otherwise it goes straight on.
void Vantrel::handlerGameInitialized() {
    MissionManager::Current().onGameInitialized();
    ConnectHudCounters(GameController::Current().playerSelf().inventory);

    UserInterface& ui = UserInterface::Instance();
    VantrelGUI::instance().onGameInitialized();
    ui.GetHomeHud().OnGameInitialized();
    ui.GetFriendHud().OnGameInitialized();
    ui.GetCommonHud().OnGameInitialized();
    ui.SetHomeHudMode();

    if (IsLicenseAgreementRequired()) {
        ui.ShowGDPRWindow({this, &Vantrel::HandlerLicenceAgreementChecked});
    } else {
        HandlerLicenceAgreementChecked();
    }
}

bool Vantrel::IsLicenseAgreementRequired() const {
    // The presence of the key is what counts; its value is not read.
    return !LocalStorage::HasKey(GDPRWarningStartupWindow::kAcceptedKey);
}

// Both ways through the consent check meet here, so the loading display stays up until the
// question is settled. The tutorial arrow is requested after the controller and the managers have
// been told that the game is ready.
void Vantrel::HandlerLicenceAgreementChecked() {
    UserInterface::Instance().GetLoadingScreen().HideLoading();

    transport::TransportManager::Instance().OnGameInitialized();
    tutorial::TutorialManager::Instance().OnGameInitialized();
    GrowManager::instance().onGameInitialized();
    GameController::Current().onGameInitialized();
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
    // Main may not exist, and then the notice is skipped.
    if (Main* app = Main::Existing()) {
        app->TellOfAnyLostFarm();
    }
}

void Vantrel::showResetPopUp() {
    VantrelGUI::instance().openResetPopUp();
}

} // namespace brumvale
