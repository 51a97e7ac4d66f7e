/*
 * Picks and starts the trips by which a special vehicle brings a missing good to an unfinished
 * building. A click on a slot's delivery button selects the good and previews a trip; choosing
 * that trip builds it again for the vehicle that is free at that moment and sends it. Both steps
 * go through TripForSelectedItem, which first sees to it that the building's data has a recipe id
 * for each needed good. Ids and goods are matched by position. A click while no special vehicle is
 * free ends in a message instead.
 */
#include "content/catalogue/building_data.h"
#include "content/catalogue/car_data.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/recipes.h"
#include "content/catalogue/shop_data.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "transport/facade/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "windows/finish_building/finish_building_with_items_popup.h"
#include "windows/trips/vehicle_load_popup_trip_details.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace brumvale {
namespace {

/// For a building that the shop does not offer.
constexpr int kDefaultLevel = 10;
// The draw is limited to this many candidates, counted from the highest level down.
constexpr int kMostCandidates = 8;

transport::TransportManager& Transport() {
    return transport::TransportManager::Instance();
}

// Disabled recipes and recipes without a product do not count. A building without building data
// produces nothing.
bool Produces(const LibraryItem& building, std::string_view itemId) {
    return building.buildingData &&
           std::ranges::any_of(building.buildingData->recipes, [&](const RecipeVOPtr& recipe) {
               return recipe && !recipe->disabled() && recipe->product && recipe->product->item == itemId;
           });
}

/// The vehicle's trip recipes that may bring goods to the building: those of a lower level than the building,
/// and none that asks for what only the finished building can make.
std::vector<RecipeNewPtr> DeliveryCandidates(const LibraryItem& vehicle, const LibraryItem& building) {
    // The building's shop level is an exclusive limit: with a minimum level of 12, a recipe of
    // level 11 stays and one of level 12 is dropped.
    const int level = building.shopData ? building.shopData->minLevel : kDefaultLevel;
    // A copy, because the erasing below must not touch the vehicle's own list in the catalogue.
    // The caller has to make sure that the vehicle has car data, as CanDeliverTo does.
    std::vector<RecipeNewPtr> candidates = vehicle.carData->Recipes;
    std::erase_if(candidates, [&](const RecipeNewPtr& recipe) {
        return recipe->Level >= level || (recipe->MainCargo && Produces(building, recipe->MainCargo->item));
    });
    return candidates;
}

} // namespace

bool FinishBuildingWithItemsPopup::CanDeliverTo(const LibraryItem& vehicle, const LibraryItem& building) {
    return vehicle.carData && !DeliveryCandidates(vehicle, building).empty();
}

int FinishBuildingWithItemsPopup::GenerateRecipe(const LibraryItem& vehicle, const LibraryItem& building) {
    std::vector<RecipeNewPtr> candidates = DeliveryCandidates(vehicle, building);
    if (candidates.empty()) {
        return 0;
    }
    // Ascending by level, so that the best recipes stand at the end. Recipes of equal level keep
    // their catalogue order.
    std::ranges::stable_sort(candidates, [](const RecipeNewPtr& x, const RecipeNewPtr& y) {
        return RecipeComparisonByLevel(*x, *y) < 0;
    });
    const int count = static_cast<int>(candidates.size());
    // With 12 candidates the draw starts at index 4, which leaves the eight of the highest level;
    // with 5 it starts at 0 and all take part.
    return candidates[engine::RandomRange(std::max(0, count - kMostCandidates), count)]->Id;
}

bool FinishBuildingWithItemsPopup::IsRecipesContainsZeroes(const std::vector<int>& ids) {
    return std::ranges::find(ids, 0) != ids.end();
}

int FinishBuildingWithItemsPopup::RecipeComparisonByLevel(const RecipeNew& x, const RecipeNew& y) {
    // Levels 3 and 5 give 0 - 1 = -1, levels 5 and 3 give 1, and equal levels give 0.
    return (x.Level > y.Level) - (x.Level < y.Level);
}

void FinishBuildingWithItemsPopup::EnsureRecipeIds(GameFieldObject& building,
                                                   const VehicleVO& vehicle) const {
    std::vector<int> ids = building.buildingData()->GetRecipeIds();
    // A 0 is what GenerateRecipe returns when no recipe suits. One such entry discards the whole
    // list, so every id is drawn anew.
    if (IsRecipesContainsZeroes(ids)) {
        ids.clear();
    }
    if (ids.size() >= _neededItems.size()) {
        return;
    }
    // Ids that are already there keep their place, since the position ties each to its good. With
    // two ids for three goods, only the third is drawn.
    while (ids.size() < _neededItems.size()) {
        ids.push_back(GenerateRecipe(*vehicle.libraryItem(), *building.libraryItem()));
    }
    // Stored in the building before the report goes out, since TripForSelectedItem reads the ids
    // back from there straight afterwards.
    building.buildingData()->SetRecipeIds(ids);
    Report(Packet::MethodSetObjectRecipes, {{Packet::FIELD_OID, building.objectId()},
                                            {Packet::FieldRecipes, fmt::format("{}", fmt::join(ids, ";"))},
                                            Optime()});
}

TripVOPtr FinishBuildingWithItemsPopup::TripForSelectedItem(const VehicleVOPtr& vehicle) const {
    const GameFieldObjectPtr building = _gameFieldObject.lock();
    if (!building) {
        throw std::runtime_error("GameFieldObject required but null");
    }
    if (!building->buildingData()) {
        throw std::runtime_error("GameFieldObject without buildingData");
    }
    // A missing vehicle or a good that is not on the finish list yields no trip, whereas a missing
    // building or building data throws.
    const int index = GetItemIndex(_selectedItem);
    if (!vehicle || index < 0) {
        return nullptr;
    }
    EnsureRecipeIds(*building, *vehicle);
    // The index is within the list because EnsureRecipeIds has just filled it up to the number of
    // needed goods.
    const RecipeNewPtr recipe =
        vehicle->libraryItem()->carData->GetRecipe(building->buildingData()->GetRecipeIds().at(index));
    if (!recipe) {
        engine::LogError("Recipe not found for building {0} ({1})", building->objectId(),
                         building->libraryItem()->id);
        return nullptr;
    }
    return Transport().GetTripRecipeAdapter(vehicle->libraryItem(), building, recipe, _selectedItem->id, 0);
}

void FinishBuildingWithItemsPopup::ItemOnDeliverClick(const LibraryItemPtr& libraryItem) {
    AudioManager::PlayClick();
    _selectedItem = libraryItem;
    const TripVOPtr trip = TripForSelectedItem(Transport().GetFreeSpecialVehicle());
    if (!trip) {
        return;
    }
    // Gives the good that was previewed before its button back.
    Refresh();
    // Has to follow Refresh, which hides the trip details and builds the slots anew.
    _tripDetails->SetData(trip, {this, &FinishBuildingWithItemsPopup::OnSpecialTripSelected});
    _tripDetails->SetTitle(
        fmt::format("{}: {}", std::string(VantrelTexts::TXT_DELIVER_TITLE), libraryItem->title));
    _tripDetails->node().SetActive(true);
    // The good now being previewed loses its delivery button, while the other slots keep the state
    // that Refresh gave them.
    for (FinishBuildingPopupItem* slot : _items.Rows()) {
        if (slot->GetLibraryItem() == libraryItem) {
            slot->SetDeliveryButtonVisible(false);
        }
    }
}

void FinishBuildingWithItemsPopup::OnSpecialTripSelected(const TripVOPtr& /*trip*/) {
    // The vehicle is looked up again, since the one from the preview may have left by now. The
    // recipe ids are read from the building's data, where the preview stored them. Without a trip
    // the popup merely closes.
    const VehicleVOPtr vehicle = Transport().GetFreeSpecialVehicle();
    const TripVOPtr trip = TripForSelectedItem(vehicle);
    Close();
    if (trip) {
        GameController::Current().TrySendItemWithoutDialog(trip, vehicle, false);
    }
}

void FinishBuildingWithItemsPopup::ItemOnDeliverDisabledClick(const LibraryItemPtr& /*libraryItem*/) {
    Close();
    // Looks for the vehicle when the callback runs, not when the message opens, and does nothing
    // if there is none by then.
    const auto showVehicle = [] {
        if (const VehicleVOPtr vehicle = Transport().GetAnySpecialVehicle()) {
            UserInterface::Instance().ShowTripsWindowOnVehicle(vehicle, true, nullptr);
        }
    };
    UserInterface::Instance().ShowMessageWindow({}, VantrelTexts::TXT_NO_FREE_SPECIAL_TRANSPORT,
                                                std::string(NPC::TRUCKER), false, {this, showVehicle});
}

} // namespace brumvale
