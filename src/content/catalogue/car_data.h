#pragma once

#include "content/catalogue/recipes.h"

namespace brumvale {

/// One load that a vehicle can take on a trip.
class CargoVO {
public:
    /// The catalogue id of what is loaded.
    std::string id;
    uint32_t cnt = 0;
    uint32_t time = 0;
    uint32_t fuel = 0;
    /// The reward of the trip.
    PriceList price;
    bool temporary = false;
    std::string eventId;

    /// Logs each required attribute that is missing, and answers whether the cargo can be used.
    bool parseFromXMLNode(const pugi::xml_node& element);

    /// Marked disabled, and its event is not running.
    bool disabled() const;

private:
    bool _disabled = false;
};

/// A vehicle's pictures, its engine and the trips it can make.
struct LibraryItemCarData {
    static constexpr int ENGINE_PETROL = 1;
    static constexpr int ENGINE_DIESEL = 2;
    static constexpr int ENGINE_ELECTRO = 3;
    static constexpr int ENGINE_YACHT = 4;
    static constexpr int ENGINE_FISHBOAT = 5;
    static constexpr int ENGINE_CRUISELINER = 6;
    static constexpr int ENGINE_SCIENCEBOAT = 7;

    std::vector<CargoVO> availableCargo;
    /// One for each cargo, filled by the transport manager after loading.
    std::vector<TripVOPtr> availableTrips;
    std::vector<RecipeNewPtr> Recipes;
    std::optional<std::string> urlNW;
    std::optional<std::string> urlNE;
    std::optional<std::string> urlSE;
    std::optional<std::string> urlSW;
    int engine = 0;

    LibraryItemCarData& parseFromXMLNode(const pugi::xml_node& element);

    /// 0 is north-west, and so on clockwise.
    std::optional<std::string> getUrlByDirection(int direction) const;
    /// Null for an unknown id and for ids below 1.
    RecipeNewPtr GetRecipe(int id) const;
    bool IsBoat() const { return engine >= ENGINE_YACHT && engine <= ENGINE_SCIENCEBOAT; }
};

} // namespace brumvale
