/*
 * Turns a tutorial step or a wanted item into something the player can act on: an arrow on a field
 * object, vehicle or HUD button, or an opened inventory, shop or trips window. For an item, plants
 * are tried first, and producer buildings only if that search does not return COMPLETE. The
 * building search prefers what already stands on the field, then a usable item in stock, then a
 * building to place or buy. The returned constants tell the caller whether the help is finished,
 * leads on to the production window or has no further step.
 */
#include "missions/help/tutorial_manager.h"

#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/records/constants.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr float kArrowNearGarageSeconds = 4.0f;
constexpr std::string_view kReturnHomeButton = "DefaultVisitMode/HomeButton";

// Both sides are checked, the object's own building data and the type in its library item, so a
// true answer also means that buildingData can be read.
bool IsProducer(const GameFieldObject& building) {
    const LibraryItemBuildingData* data = building.libraryItem()->buildingData.get();
    return building.buildingData() && data &&
           (data->buildingType == BuildingType::PRODUCTION ||
            data->buildingType == BuildingType::PACKAGING_PLANT);
}

// Reads buildingData directly, so IsProducer has to hold first; both callers ensure that through
// the order of their && terms.
bool InState(const GameFieldObject& building, std::initializer_list<int> states) {
    const int state = building.buildingData()->state();
    return std::ranges::find(states, state) != states.end();
}

bool Yields(const PriceList& bonus, std::string_view itemId) {
    return std::ranges::any_of(bonus, [itemId](const PriceVO& entry) { return entry.item == itemId; });
}

} // namespace

void TutorialManager::abortCurrentTutorialEvents() {
    VantrelGUI::instance().killHelpArrow();
}

bool TutorialManager::isCurrTutorialObligatory() const {
    return VantrelGUI::instance().blockedByTutorialArrow();
}

bool TutorialManager::showNextTutorialArrow() {
    const MissionManager* missions = MissionManager::instance();
    if (!missions || missions->missionsTutorial().empty()) {
        return false;
    }
    // Only the first tutorial mission is asked; the others wait until they reach the front.
    return showNextTutorialArrowForMission(missions->missionsTutorial().front());
}

bool TutorialManager::showNextTutorialArrowForMission(const MissionPtr& mission) {
    // The same step as the tutorial's own, but only the arrow goes: what the step waited for stays.
    abortCurrentTutorialEvents();
    // The arrow has already been ended at this point, so a null mission gives false and also
    // leaves no arrow behind.
    return mission && tutorial::TutorialManager::ShowHelpOfStep(*mission);
}

void TutorialManager::showHelpHowToGetItem(const std::string& id, MissionRequirement* requirement) {
    if (!Library::instance().getItemById(id)) {
        engine::LogError("Предмета {} нет в библиотеке", id);
        return;
    }
    // Anything but COMPLETE means that no plant yields the item, which leaves the buildings to
    // try.
    if (showPlantWhichCanProducingItem(id, requirement) != COMPLETE) {
        showBuildingWhichCanProducingItem(id, requirement);
    }
}

std::string_view TutorialManager::showPlantWhichCanProducingItem(const std::string& itemId,
                                                                 MissionRequirement* requirement) {
    const LibraryItemList& plants = Library::instance().plants();
    // Takes the first plant in library order whose bonus lists the item; later plants that yield
    // it too are not considered.
    const auto plant = std::ranges::find_if(plants, [&itemId](const LibraryItemPtr& each) {
        return each->growData && Yields(each->growData->bonus, itemId);
    });
    if (plant == plants.end()) {
        return DO_NOTHING;
    }
    GameFieldObjectPtr target;
    // Stops at the first ready bed, otherwise keeps the last one seen. Of three beds with the
    // second ready, the second is taken; with none ready, the third, so the arrow still has a
    // target while the plant grows.
    for (const GameFieldObjectPtr& bed : PlacedObjects(**plant)) {
        target = bed;
        if (bed->growData() && bed->growData()->isReady()) {
            break;
        }
    }
    VantrelGUI& gui = VantrelGUI::instance();
    // The nearest step wins: a bed on the field, then a plant in stock, and the shop only when
    // there is neither.
    if (target) {
        gui.showHelpArrowOnFieldObject(requirement, target, IsTutorialStep(requirement));
    } else if (GameController::Current().getResourceValue((*plant)->id) > 0) {
        gui.openInventoryWindow((*plant)->id, requirement);
    } else {
        gui.openShopWindow((*plant)->id, requirement, true, false);
    }
    return COMPLETE;
}

std::string_view TutorialManager::showBuildingWhichCanProducingItem(const std::string& itemId,
                                                                    MissionRequirement* requirement) {
    GameController& game = GameController::Current();
    VantrelGUI& gui = VantrelGUI::instance();
    const GameFieldObjects producers =
        game.field().getBuildingObjectsByTypes({BuildingType::PRODUCTION, BuildingType::PACKAGING_PLANT});
    if (const GameFieldObjectPtr building = getBuildingFieldObjectForProduceItem(itemId, &producers, false)) {
        gui.showHelpArrowOnFieldObject(requirement, building, IsTutorialStep(requirement));
        // An idle building, or one that an upgrade would enable, leads on to its window. For one
        // still at work the arrow is shown too, but the result is DO_NOTHING.
        const bool nextIsItsWindow =
            isBuildingReadyForProduce(*building) || isBuildingNeedUpgradeForProduceItem(*building, itemId);
        return nextIsItsWindow ? TO_PRODUCE_WINDOW : DO_NOTHING;
    }
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    if (!item) {
        return DO_NOTHING;
    }
    // Stock alone is not enough: an item without useData falls through to the search for a
    // building to place or buy.
    if (game.getResourceValue(itemId) > 0 && item->useData) {
        gui.openInventoryWindow(itemId, requirement);
        return COMPLETE;
    }
    const LibraryItemPtr shopBuilding = findSuitableProductionBuildingInShop(itemId);
    if (!shopBuilding) {
        return DO_NOTHING;
    }
    // A suitable building already in the inventory is offered for placing before the player is
    // sent to buy one.
    if (game.getResourceValueInInventory(shopBuilding->id) > 0) {
        gui.openInventoryWindow(shopBuilding->id, requirement);
    } else {
        gui.openShopWindow(shopBuilding->id, requirement, true, false);
    }
    return COMPLETE;
}

// Ranks the candidates: ready with the right recipe, then at work on any recipe but able to make
// the item, then able after one upgrade, then any other producer that has the recipe. With
// strictly set only the first rank counts, and the result is null without it. A null list means
// the children of the game field.
GameFieldObjectPtr TutorialManager::getBuildingFieldObjectForProduceItem(const std::string& itemId,
                                                                         const GameFieldObjects* buildings,
                                                                         bool strictly) {
    const GameFieldObjects candidates = buildings ? *buildings : GameController::Current().field().children();
    GameFieldObjectPtr atWork;
    GameFieldObjectPtr afterUpgrade;
    GameFieldObjectPtr otherProducer;
    // Runs from the back, so among equals the last in the list wins. For A at work, B ready, C at
    // work, C is remembered first, then B is returned at once; if B were not there, C would be the
    // result and not A.
    for (auto each = candidates.rbegin(); each != candidates.rend(); ++each) {
        const GameFieldObjectPtr& building = *each;
        if (!IsProducer(*building)) {
            continue;
        }
        const bool producesIt = checkCanBuildingProduceItem(*building, itemId);
        if (producesIt && isBuildingReadyForProduce(*building)) {
            return building;
        }
        if (strictly) {
            continue;
        }
        // A second building at work fails the !atWork test and may land in otherProducer, which
        // does no harm because atWork is preferred below.
        if (producesIt && isBuildingOnProduction(*building) && !atWork) {
            atWork = building;
        } else if (!producesIt && isBuildingNeedUpgradeForProduceItem(*building, itemId)) {
            if (!afterUpgrade) {
                afterUpgrade = building;
            }
        } else if (producesIt && !otherProducer) {
            otherProducer = building;
        }
    }
    if (atWork) {
        return atWork;
    }
    return afterUpgrade ? afterUpgrade : otherProducer;
}

bool TutorialManager::isBuildingReadyForProduce(const GameFieldObject& building) {
    return IsProducer(building) &&
           InState(building,
                   {BuildingState::OPENED, BuildingState::PRODUCTION_COMPLETE, BuildingState::COLLECT_BONUS});
}

bool TutorialManager::isBuildingOnProduction(const GameFieldObject& building) {
    return IsProducer(building) &&
           InState(building, {BuildingState::PRODUCTION, BuildingState::PRODUCTION_SPEEDUP});
}

// Works by exclusion: true for any state outside the two lists above, and also for an object that
// is no producer at all.
bool TutorialManager::isBuildingUnderConstruct(const GameFieldObject& building) {
    return !isBuildingReadyForProduce(building) && !isBuildingOnProduction(building);
}

// False when the building can make the item already. Otherwise only the next library item is
// asked, together with what its parent_id chain offers.
bool TutorialManager::isBuildingNeedUpgradeForProduceItem(const GameFieldObject& building,
                                                          const std::string& itemId) {
    if (!IsProducer(building) || checkCanBuildingProduceItem(building, itemId)) {
        return false;
    }
    const LibraryItemPtr next = Library::instance().NextLibraryItem(building.libraryItem());
    return next && checkCanItemProduceItem(*next, itemId);
}

bool TutorialManager::checkCanBuildingProduceItem(const GameFieldObject& building,
                                                  const std::string& itemId) {
    return checkCanItemProduceItem(*building.libraryItem(), itemId);
}

// Searches the recipes of the item and of everything up its parent_id chain, so a recipe found on
// any linked level counts.
bool TutorialManager::checkCanItemProduceItem(const LibraryItem& building, const std::string& itemId) {
    if (!building.buildingData) {
        return false;
    }
    const Library& library = Library::instance();
    std::vector<const LibraryItem*> levels;
    // The visited levels are remembered so that a chain looping back on itself ends: for A, B, A
    // the search stops when A comes up again.
    for (const LibraryItem* level = &building; level && std::ranges::find(levels, level) == levels.end();
         level = library.getItemById(level->parent_id).get()) {
        levels.push_back(level);
        if (!level->buildingData) {
            // A level without building data is passed over, but the loop still moves on to its
            // parent.
            continue;
        }
        for (const RecipeVOPtr& recipe : level->buildingData->recipes) {
            if (!recipe) {
                engine::LogError("recipe_null {}", level->id);
            } else if (recipe->hasProduct(itemId) != 0) {
                return true;
            }
        }
    }
    return false;
}

LibraryItemPtr TutorialManager::findSuitableProductionBuildingInShop(const std::string& productId) {
    const LibraryItemList& buildings = Library::instance().buildings();
    const GameController& game = GameController::Current();
    LibraryItemPtr best;
    for (auto each = buildings.rbegin(); each != buildings.rend(); ++each) {
        const LibraryItemPtr& building = *each;
        const LibraryItemBuildingData* data = building->buildingData.get();
        // Drops what could not be bought now: entries without shop data, those for which
        // canBuyMoreObjects refuses one more, and buildings of other types.
        if (!data || !building->shopData || !game.canBuyMoreObjects(building->id, 1) ||
            (data->buildingType != BuildingType::PRODUCTION &&
             data->buildingType != BuildingType::PACKAGING_PLANT)) {
            continue;
        }
        // Looks at the entry's own recipes only, without following parent_id as
        // checkCanItemProduceItem does.
        const bool makesIt = std::ranges::any_of(data->recipes, [&](const RecipeVOPtr& recipe) {
            if (!recipe) {
                engine::LogError("produce_null {}", building->id);
                return false;
            }
            return recipe->hasProduct(productId) != 0;
        });
        // Going backwards, an equal level replaces: the earlier in the catalogue wins.
        if (makesIt && (!best || building->shopData->minLevel <= best->shopData->minLevel)) {
            // For A at level 5, B at 3 and C at 3, C is taken first, B replaces it on the tie, and
            // A is too high, so B is returned.
            best = building;
        }
    }
    return best;
}

bool TutorialManager::showVehicleOnDuty(const std::vector<VehicleVOPtr>& vehicles,
                                        MissionRequirement* requirement) {
    // Only the first vehicle is used, and false tells the caller that no window was opened.
    if (vehicles.empty() || !vehicles.front()) {
        return false;
    }
    UserInterface::Instance().ShowTripsWindowOnVehicle(vehicles.front(), true, requirement);
    return true;
}

bool TutorialManager::showVehicleNearGarage(const GameFieldObjectPtr& garage,
                                            MissionRequirement* requirement) {
    if (!garage || !garage->buildingData()) {
        engine::LogWarning("garage is not building");
        return false;
    }
    const GameFieldObjectRoadDataPtr road = garage->buildingData()->nearestRoadConnectedToMain();
    const std::shared_ptr<VehicleVO> vehicle = road ? road->vehicle<VehicleVO>() : nullptr;
    // An open window holds the arrow back even when a vehicle stands on the road by the garage;
    // false then means that nothing was shown.
    if (!vehicle || WindowsManager::Instance().IsAnyWindowOpened()) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnVehicle(requirement, vehicle, false, kArrowNearGarageSeconds);
    return true;
}

// If the button is missing or inactive, nothing is shown and the caller gets no sign of it.
void TutorialManager::showReturnFromFriendButton(MissionRequirement* requirement) {
    // The friend's-field HUD stays built at home, hidden: its button is there to point at only on a visit.
    const engine::Node* home = FindInterfaceObject(kReturnHomeButton);
    if (home && home->activeInHierarchy()) {
        ShowArrowOnHud(requirement, kReturnHomeButton, TargetTypeEnum::ReturnHomeButton,
                       IsTutorialStep(requirement));
    }
}

} // namespace brumvale
