// What the shop's and the exchange's buttons do with a catalogue item.

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/records/constants.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "missions/requirements/building_requirements.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/session/vantrel.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// Without a blocking arrow every item may be bought. Otherwise the arrow must point at this very
// item in the shop, or at the roads button.
bool TutorialAllowsBuying(const LibraryItemPtr& item) {
    const VantrelGUI& gui = VantrelGUI::instance();
    if (!BlockedByArrow()) {
        return true;
    }
    using enum TargetTypeEnum;
    const TutorialArrow& arrow = gui.tutorialArrow();
    const TargetTypeEnum target = arrow.TargetType();
    // Null when the arrow's context is of another kind. An item that has since gone locks to null,
    // which can't match because the caller has ruled out a null item.
    const auto* shown = std::get_if<std::weak_ptr<LibraryItem>>(&arrow.ContextObject());
    // The roads button passes without a look at the item, since its handler comes here directly
    // and no shop item is pointed at.
    return target == BuildRoadsButton ||
           (shown && shown->lock() == item && (target == ShopBuyButton || target == ShopItem));
}

/// Lets a mission point at the place for the object in hand. `earlier` had the arrow before the purchase.
void ShowPlacingHelp(MissionRequirement* earlier) {
    const VantrelGUI& gui = VantrelGUI::instance();
    // An arrow that blocks now takes precedence over the earlier requirement, and gives help only
    // if its own requirement is about placing an object.
    if (BlockedByArrow()) {
        if (auto* place = dynamic_cast<MissionRequirementPlaceObject*>(gui.tutorialArrow().Requirement())) {
            place->showHelp();
        }
        return;
    }
    // Casting a null requirement gives null, so a purchase made without an arrow falls through
    // both casts and shows nothing.
    AbstractMissionRequirementForFieldObject* wanted = dynamic_cast<MissionRequirementPlaceObject*>(earlier);
    if (!wanted) {
        wanted = dynamic_cast<MissionRequirementHaveFinishedBuilding*>(earlier);
    }
    if (wanted && wanted->hasTutorialCoords()) {
        wanted->showHelp();
    }
}

bool IsUnderConstruction(const GameFieldObjectBuildingData& building) {
    const int state = building.state();
    // The two states of being ready for opening count as well, so LeadToEarlierLevel then only
    // points at the building and does not start an upgrade.
    return state == BuildingState::NEW || state == BuildingState::UPGRADING ||
           state == BuildingState::READY_FOR_OPENING ||
           state == BuildingState::READY_FOR_OPENING_AFTER_UPGRADE;
}

/// An upgrade is not sold as such: this leads the player to the nearest earlier level, wherever that is.
void LeadToEarlierLevel(GameController& game, const LibraryItem& upgrade) {
    const Library& library = Library::instance();
    VantrelGUI& gui = VantrelGUI::instance();
    // Climbs from parent to parent until the lookup finds none. For a level 3 with no level 2
    // standing or in the inventory, a standing level 1 is the one pointed at.
    for (auto level = library.getItemById(upgrade.parent_id); level;
         level = library.getItemById(level->parent_id)) {
        // At each level a standing building is preferred to one in the inventory, but a nearer
        // level in the inventory beats a farther one that stands.
        if (const auto standing = level->linkedObjects<GameFieldObject>(); !standing.empty()) {
            const GameFieldObjectPtr building = standing.front()->Shared();
            WindowsManager::Instance().CloseWindow();
            gui.showHelpArrowOnFieldObject(nullptr, building, false);
            if (building->buildingData() && !IsUnderConstruction(*building->buildingData())) {
                game.onUpgradeBuildingClicked(building);
            }
            return;
        }
        if (game.getResourceValueInInventory(level->id) > 0) {
            gui.openShopWindow(level->id);
            return;
        }
    }
    // Nothing of the chain is owned, so the shop opens on its first level. The parent id is read
    // without a check, as the caller comes here only when it is set.
    const LibraryItemPtr first = library.getMostParentObject(*upgrade.parent_id);
    gui.openShopWindow(first ? first->id : "");
}

void BuyVehicle(GameController& game, const LibraryItemPtr& item) {
    if (!game.checkModifiers(item, false, true, false)) {
        engine::LogInfo("Check modifiers for {} failed", item->id);
        return;
    }
    // Called for its effect: the handler has already read the answer, with the two flags the other
    // way round.
    game.checkCanBuy(item, false, true);
    const auto vehicle = std::make_shared<VehicleVO>(item);
    // The vehicle gets its id before the transport manager and the game controller receive it.
    vehicle->generateObjectId();
    TransportManager::Current().startBuyingAnimationActionForVehicle(vehicle);
    game.onVehicleBuy(vehicle);
    WindowsManager::Instance().CloseWindow();
}

/// The object is paid for when it is put down.
bool TakeFieldObject(GameController& game, const LibraryItemPtr& item) {
    if (!game.checkModifiers(item, false, true, false) || game.CheckObjectInForest(item->id)) {
        return false;
    }
    // Has to come before the search for a free place, which reads the object in hand.
    game.StartPlacing(item, VantrelGlobals::BUILD_MODE_SHOP);
    return game.ShowObjectInHandAtFreePlace(game.field().findEmptySpace(game.objectInHand()));
}

} // namespace

bool Vantrel::handlerShopBuyItem(const LibraryItemPtr& chosen, std::optional<Point> pointForBonus,
                                 std::string_view destination) {
    // A copy, since the window that lent it is closed on the way.
    const LibraryItemPtr item = chosen;
    // A refusal here is silent and leaves the tutorial's events running, because it comes before
    // the click sound and the abort.
    if (!item || !TutorialAllowsBuying(item)) {
        return false;
    }
    GameController& game = GameController::Current();
    // Kept before the tutorial events are aborted and placing starts, since the arrow may have
    // changed by the time ShowPlacingHelp needs it.
    const engine::Handle<MissionRequirement> helped = VantrelGUI::instance().tutorialArrow().Requirement();
    AudioManager::PlayClick();
    TutorialManager::instance().abortCurrentTutorialEvents();
    if (!game.checkCanBuy(item, true, false)) {
        return false;
    }
    // An item with a parent is an upgrade. The player is only led to an earlier level, so the
    // result is false.
    if (item->parent_id) {
        LeadToEarlierLevel(game, *item);
        return false;
    }
    // Roads may carry field data too, so they are kept out here and reach the road builder's mode
    // below.
    if (item->fieldData && !item->roadData) {
        if (!TakeFieldObject(game, item)) {
            return false;
        }
        ShowPlacingHelp(helped.get());
        tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
    } else if (item->carData) {
        BuyVehicle(game, item);
    } else if (item->roadData) {
        game.StartPlacing(item, VantrelGlobals::BUILD_MODE_ROAD);
        ShowPlacingHelp(helped.get());
    } else {
        game.checkCanBuy(item, false, true);
        game.onBuyIntoInventory(item, pointForBonus, destination);
    }
    // Says that the item was taken on, not that it is paid for: a field object or a road has only
    // started to be placed.
    return true;
}

void Vantrel::handlerExchageItem(const LibraryItemPtr& item, int cnt, const PriceVO& price,
                                 std::optional<Point> pointForBonus) {
    // Unlike buying, exchanging has no exception for the item pointed at: any blocking arrow stops
    // it.
    if (BlockedByArrow()) {
        return;
    }
    GameController& game = GameController::Current();
    AudioManager::PlayClick();
    TutorialManager::instance().abortCurrentTutorialEvents();
    // The first call gives the answer. The second, with its flags swapped, runs only once the
    // exchange goes ahead, which it never does for vehicles.
    if (game.checkCanExchange(item, cnt, price, true, false) && !item->carData) {
        game.checkCanExchange(item, cnt, price, false, true);
        game.onBuyAlterIntoInventory(item, cnt, price, pointForBonus);
    }
}

} // namespace brumvale
