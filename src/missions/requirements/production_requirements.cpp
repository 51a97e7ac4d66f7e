/*
 * Turns the state of the game into a pointer for the player: one arrow, tab or window at a time
 * for requirements about producing, using, collecting from friends, selling and giving. The longer
 * showHelp methods try their cases in order and stop at the first that fits, so the order of the
 * tests is the order of preference. Where the window that matters is already on top, the help acts
 * inside it; otherwise the arrow goes to a HUD button or a building. The gift help alone runs in
 * two steps, opening a window and finishing in a handler once that window is shown.
 */
#include "missions/requirements/production_requirements.h"

#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/globals/vantrel_globals.h"
#include "content/records/constants.h"
#include "field/extensions/building_data.h"
#include "field/extensions/friend_field_action_type.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/friends_help.h"
#include "missions/help/help_targets.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"
#include "windows/inventory/inventory_window.h"
#include "windows/production/production_window.h"

namespace brumvale {
namespace {

constexpr std::string_view kBoostersTab = "tab_boosters";
constexpr std::string_view kSpecialShopTab = "special";

template <class T>
T* TopWindowAs() {
    // The cast gives null both when no window is open and when another kind is on top, so callers
    // need a single test.
    return dynamic_cast<T*>(WindowsManager::Instance().WindowOnTop());
}

bool BoosterRunning(const LibraryItem& item) {
    // An item without use data, or one that is no booster, never counts as running, and its time
    // left is not asked. A booster with 1 left still runs; at 0 it has ended.
    return item.useData && item.useData->isBooster() &&
           GameController::Current().boostManager().getBoosterTimeLeft(item.id) > 0;
}

} // namespace

// ---- producing

void MissionRequirementProduce::showHelp() {
    // The way home is tried before the id is tested, so a requirement without an id can still lead
    // the player back.
    if (LeadHomeFromFriend(this) || !id) {
        return;
    }
    // Assigned afresh on each call, whereas the use and collect helps keep a true value that was
    // set earlier.
    _obligatory = IsTutorialStep(this);
    if (auto* production = TopWindowAs<ProductionWindow>()) {
        production->ShowHelpArrowOnSlotWithItemId(*id, this, _obligatory);
        return;
    }
    TutorialManager::instance().showBuildingWhichCanProducingItem(*id, this);
}

bool MissionRequirementProduce::showHelpReminder() {
    if (!id) {
        return false;
    }
    GameController& game = GameController::Current();
    const GameFieldObjects producers =
        game.field().getBuildingObjectsByTypes({BuildingType::PRODUCTION, BuildingType::PACKAGING_PLANT});
    // The search is limited to the production and packaging buildings gathered above; without a
    // match there is nothing to remind of.
    const GameFieldObjectPtr building =
        TutorialManager::instance().getBuildingFieldObjectForProduceItem(*id, &producers, true);
    if (!building) {
        return false;
    }
    const auto& recipes = building->libraryItem()->buildingData->recipes;
    const auto recipe = std::ranges::find_if(
        recipes, [this](const RecipeVOPtr& each) { return each && each->hasProduct(*id) != 0; });
    // When no recipe of the building yields the item, the ingredient test is skipped and only the
    // building's state decides.
    if (recipe != recipes.end()) {
        for (const std::optional<PriceVO>& ingredient : {(*recipe)->ingredient1, (*recipe)->ingredient2}) {
            // An empty ingredient slot asks for nothing. With a count of 3, holding 3 passes (3 <
            // 3 is false), while holding 2 ends the reminder.
            if (ingredient && game.getResourceValue(ingredient->item) < static_cast<int>(ingredient->cnt)) {
                return false;
            }
        }
    }
    if (building->buildingData()->state() == BuildingState::PRODUCTION) {
        return false;
    }
    // Passes false where the full helps pass _obligatory, so a reminder does not force the
    // player's hand.
    VantrelGUI::instance().showHelpArrowOnFieldObject(this, building, false);
    return true;
}

// ---- using from the warehouse

bool MissionRequirementUseObject::canShowHelp() const {
    // The whole group of boosts has help whatever is running, and no id is looked up for it.
    if (reqType == TYPE_USE_OBJECT_BY_SG && smartGroup == SmartGroup::BOOSTS) {
        return true;
    }
    const LibraryItemPtr item = Library::instance().getItemById(id);
    return item && item->useData && !BoosterRunning(*item);
}

void MissionRequirementUseObject::showHelp() {
    if (isFulfilled() || GameController::Current().isVisitingFriend()) {
        return;
    }
    // Once true the flag stays true, also when a later call finds that this is no tutorial step.
    _obligatory = _obligatory || IsTutorialStep(this);
    if (reqType == TYPE_USE_OBJECT_BY_ID) {
        ShowHelpForItem();
    } else if (reqType == TYPE_USE_OBJECT_BY_SG) {
        ShowHelpForAnyBooster();
    }
}

void MissionRequirementUseObject::ShowHelpForItem() {
    const LibraryItemPtr item = Library::instance().getItemById(id);
    // showHelp does not ask canShowHelp first, so the same conditions are tested again here.
    if (!item || !item->useData || BoosterRunning(*item)) {
        return;
    }
    // With none held the item has to be bought: a shop already on top is turned to it, else the
    // arrow shows the way to the shop.
    if (GameController::Current().getResourceValueInInventory(item->id) < 1) {
        if (UserInterface::Instance().IsShopWindowOnTop()) {
            UserInterface::Instance().ShowShopWindow(item->id, this, true, false);
        } else {
            ShowArrowOnHud(this, "UseMode/ShopButton", TargetTypeEnum::ShopButton, _obligatory);
        }
    } else if (auto* inventory = TopWindowAs<InventoryWindow>()) {
        inventory->ShowHelpArrow(this, item->id, std::string(kBoostersTab));
    } else {
        ShowArrowOnHud(this, "UseMode/InventoryButton", TargetTypeEnum::InventoryButton, _obligatory);
    }
}

void MissionRequirementUseObject::ShowHelpForAnyBooster() {
    const GameController& game = GameController::Current();
    const LibraryItemList& boosters = Library::instance().boosters();
    // One booster of any kind is enough. An empty catalogue list gives false and so leads to the
    // shop.
    const bool holdsOne = std::ranges::any_of(boosters, [&game](const LibraryItemPtr& booster) {
        return game.getResourceValueInInventory(booster->id) > 0;
    });
    if (holdsOne) {
        // With the warehouse on top only the tab changes; no arrow is drawn, since no single
        // booster is meant.
        if (auto* inventory = TopWindowAs<InventoryWindow>()) {
            inventory->SwitchTab(kBoostersTab);
        } else {
            ShowArrowOnHud(this, "UseMode/InventoryButton", TargetTypeEnum::InventoryButton, _obligatory);
        }
    } else if (UserInterface::Instance().IsShopWindowOnTop()) {
        UserInterface::Instance().ShowShopWindowOnTab(std::string(kSpecialShopTab));
    } else {
        ShowArrowOnHud(this, "UseMode/ShopButton", TargetTypeEnum::ShopButton, _obligatory);
    }
}

// ---- collecting on friends' fields

bool MissionRequirementNeighborCollectItem::Suits(const GameFieldObject& building) const {
    // Reputation suits every building, so this is settled before the building's action is looked
    // up.
    if (id == VantrelGlobals::RESOURCE_REPUTATION) {
        return true;
    }
    const std::string action = FriendFieldActionType::GetForLibraryItem(*building.libraryItem());
    // Action and resource must match as a pair: a building that gives oil suits the oil canister
    // id but not the coins id. An unset id equals none of them.
    return (action == FriendFieldActionType::TAKE_COINS && id == VantrelGlobals::RESOURCE_COINS) ||
           (action == FriendFieldActionType::TAKE_OIL && id == VantrelGlobals::RESOURCE_OIL_CANISTER) ||
           (action == FriendFieldActionType::TAKE_EXPERIENCE && id == VantrelGlobals::RESOURCE_EXPERIENCE);
}

bool MissionRequirementNeighborCollectItem::hasHelpWhenFulfilled() const {
    // Uses the pointer rather than Current(), so the question can be answered with false while
    // there is no controller.
    const GameController* game = GameController::instance();
    return game && game->isVisitingFriend();
}

void MissionRequirementNeighborCollectItem::showHelp() {
    _obligatory = _obligatory || IsTutorialStep(this);
    GameController& game = GameController::Current();
    TutorialManager& help = TutorialManager::instance();
    // On the player's own field the help only leads towards the friends, and a fulfilled
    // requirement needs no more of it.
    if (!game.isVisitingFriend()) {
        if (isFulfilled()) {
            return;
        }
        if (auto* friends = TopWindowAs<FriendsHelp>()) {
            friends->ShowHelpArrowByRequirement(this);
        } else {
            ShowArrowOnHud(this, "UseMode/FriendsButton", TargetTypeEnum::FriendsButton, _obligatory,
                           RotationEnum::Right);
        }
        return;
    }
    const GameFieldPtr visited = game.visitedFriendField();
    // During a visit a fulfilled requirement still gets a pointer, the way home, which is why
    // hasHelpWhenFulfilled is true there.
    if (isFulfilled() || !visited) {
        help.showReturnFromFriendButton(this);
        return;
    }
    for (const GameFieldObjectPtr& object : visited->children()) {
        // Objects without building data are passed over before the state is read. The first ready
        // building that suits wins.
        if (object->buildingData() &&
            object->buildingData()->state() == BuildingState::FRIENDFIELD_READY_FOR_COLLECT &&
            Suits(*object)) {
            // The arrow keeps serving the step that led here.
            VantrelGUI::instance().showHelpArrowOnFieldObject(
                VantrelGUI::instance().tutorialArrow().Requirement(), object, _obligatory);
            return;
        }
    }
    // Nothing here is ready and suitable, so the player is sent home instead of being left without
    // a pointer.
    help.showReturnFromFriendButton(this);
}

// ---- selling collections and sending gifts

void MissionRequirementSellCollection::showHelp() {
    // Nothing is opened while a tutorial arrow blocks the interface.
    if (!VantrelGUI::instance().blockedByTutorialArrow()) {
        UserInterface::Instance().ShowCollectionsWindow();
    }
}

void MissionRequirementSendGift::showHelp() {
    const engine::Delegate<IWindow*> handler{this,
                                             &MissionRequirementSendGift::WindowsManagerOnWindowShowFinish};
    // Asked twice before the window is up, it still points once.
    engine::Signal<IWindow*>& shown = tutorial::TutorialManager::Instance().OnWindowShowFinish.Event;
    shown.Remove(handler);
    shown.Add(handler);
    // Opened only after the handler is in place, so the window cannot finish showing unnoticed.
    UserInterface::Instance().ShowFriendsWindow();
}

void MissionRequirementSendGift::WindowsManagerOnWindowShowFinish(IWindow* window) {
    // The friends' window is a single window: whichever is shown is the one the help opened.
    auto* friends = dynamic_cast<FriendsHelp*>(window);
    // Another window finishing first changes nothing: the handler stays registered and goes on
    // waiting.
    if (!friends) {
        return;
    }
    // Removed before pointing, so that a later opening of the friends' window by the player brings
    // up no arrow.
    tutorial::TutorialManager::Instance().OnWindowShowFinish.Event.Remove(
        {this, &MissionRequirementSendGift::WindowsManagerOnWindowShowFinish});
    friends->ShowHelpArrowOnFriendWhichCanGift(this);
}

bool MissionRequirementSendGift::isApplicable(const LibraryItem& libraryItem) const {
    return id && !id->empty() && *id == libraryItem.id;
}

} // namespace brumvale
