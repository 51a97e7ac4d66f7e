/*
 * Fills the plain TripVO fields from a recipe once, at construction, so that a recipe trip can be
 * read like any other without asking the recipe.
 */
#include "content/records/trip_vo.h"

#include "content/catalogue/library.h"

namespace brumvale {

TripRecipeAdapter::TripRecipeAdapter(const LibraryItemPtr& vehicleItem,
                                     std::weak_ptr<GameFieldObject> gameFieldObject, RecipeNewPtr recipe,
                                     std::optional<std::string> dynamicType, int dynamicCount)
    : Recipe(std::move(recipe)), DynamicType(std::move(dynamicType)), DynamicCount(dynamicCount),
      _gameFieldObject(std::move(gameFieldObject)) {
    // Tests the member Recipe, because the parameter recipe has already been moved from.
    if (!vehicleItem || !Recipe) {
        throw std::invalid_argument("A recipe trip needs a vehicle and a recipe");
    }
    vehicleId = vehicleItem->id;
    vehicle = vehicleItem;
    fuel = static_cast<uint32_t>(Recipe->Oil);
    // Without a main cargo the cargo id stays empty and the count 0.
    if (Recipe->MainCargo) {
        cargoId = Recipe->MainCargo->item;
        cargo = vehicleItem->Catalogue().getItemById(cargoId);
        cnt = Recipe->MainCargo->cnt;
    }
    time = static_cast<uint32_t>(Recipe->Duration);
    reward = Recipe->GetProducts(DynamicType, DynamicCount);
}

} // namespace brumvale
