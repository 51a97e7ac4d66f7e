#pragma once

#include "content/records/price_vo.h"

#include <optional>

namespace brumvale {

/// One trip a vehicle can make. Trips are shared and compared by identity.
struct TripVO {
    std::string vehicleId;
    /// Empty for a trip that loads nothing.
    std::string cargoId;
    LibraryItemPtr vehicle;
    LibraryItemPtr cargo;
    uint32_t cnt = 0;
    uint32_t time = 0;
    uint32_t fuel = 0;
    PriceList reward;
    /// The position of the cargo row in the vehicle's car data.
    int subIndex = 0;
    bool disabled = false;
    bool temporary = false;

    virtual ~TripVO() = default;
};

/// A trip recipe, made out for one vehicle and the field object it serves, seen as an ordinary trip.
class TripRecipeAdapter : public TripVO {
public:
    TripRecipeAdapter(const LibraryItemPtr& vehicleItem, std::weak_ptr<GameFieldObject> gameFieldObject,
                      RecipeNewPtr recipe, std::optional<std::string> dynamicType, int dynamicCount);

    /// Null once the object has left the game.
    std::shared_ptr<GameFieldObject> GetGameFieldObject() const { return _gameFieldObject.lock(); }

    const RecipeNewPtr Recipe;
    const std::optional<std::string> DynamicType;
    const int DynamicCount;

private:
    std::weak_ptr<GameFieldObject> _gameFieldObject;
};

} // namespace brumvale
