#pragma once

#include "content/records/price_vo.h"

#include <optional>

namespace brumvale {

/// A production recipe of a building. Shared, so that it can be compared by identity.
class RecipeVO {
public:
    /// Logs an error when the first ingredient or product is missing.
    RecipeVO(std::optional<PriceVO> firstIngredient, std::optional<PriceVO> secondIngredient,
             std::optional<PriceVO> firstProduct, std::optional<PriceVO> secondProduct,
             std::optional<PriceVO> experienceGiven, uint32_t seconds, int index, bool disabledFlag = false,
             std::string_view event = {});
    static RecipeVOPtr createFromXML(const pugi::xml_node& row);

    int idx;
    uint32_t duration;
    /// The event that enables a disabled recipe; empty when none does.
    std::string eventId;
    std::optional<PriceVO> ingredient1;
    std::optional<PriceVO> ingredient2;
    std::optional<PriceVO> product;
    std::optional<PriceVO> product2;
    std::optional<PriceVO> experience;

    /// Marked disabled, and its event is not running.
    bool disabled() const;
    void ForceUnHide() { _disabled = false; }

    /// How much of the item it takes or makes; 0 when none.
    uint32_t hasIngredient(std::string_view itemId) const;
    uint32_t hasProduct(std::string_view itemId) const;
    /// Whether the other recipe has each of this one's ingredients and products, in any amount.
    bool isEquals(const RecipeVO& other) const;

    /// Those that are present, as lists. The experience is not a product.
    PriceList Ingredients() const;
    PriceList Products() const;

private:
    bool _disabled;
};

/// A trip recipe of a vehicle. Shared, so that it can be compared by identity.
class RecipeNew {
public:
    RecipeNew(int id, std::optional<std::string> group, int level, int duration, bool disabledFlag,
              std::string_view eventId, PriceList ingredients, PriceList products);
    /// Throws when the element has no id.
    static RecipeNewPtr Factory(const pugi::xml_node& element);

    int Id;
    std::optional<std::string> Group;
    int Level;
    int Duration;
    std::string EventId;
    /// Fuel and cargo.
    PriceList Ingredients;
    /// May hold "{dynamic}" items and counts of 0.
    PriceList Products;
    int Oil = 0;
    /// The first ingredient that is not oil.
    std::optional<PriceVO> MainCargo;

    /// Marked disabled, and its event is not running.
    bool Disabled() const;
    /// The products with the placeholders filled in; as they stand when neither a type nor a count is given.
    PriceList GetProducts(const std::optional<std::string>& dynamicType, int dynamicCount) const;

private:
    bool _disabled;
};

} // namespace brumvale
