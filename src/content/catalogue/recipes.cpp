/*
 * Builds two kinds of recipe from XML and answers questions about them. RecipeVO reads the
 * numbered attributes of one row, takes experience out of the products and closes up what is left
 * into two slots. RecipeNew reads its amounts from child elements and picks out oil and main cargo
 * when it is constructed. In both, the disabled mark counts only while the recipe's event is not
 * active, so the answer can change between two calls.
 */
#include "content/catalogue/recipes.h"

#include "content/catalogue/xml_attributes.h"
#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"

#include <algorithm>
#include <stdexcept>

namespace brumvale {
namespace {

using OptionalPrice = std::optional<PriceVO>;

OptionalPrice ReadAmount(const XmlAttributes& attributes, std::string_view itemName,
                         std::string_view countName) {
    // An amount exists only when both its item and its count are given. A count of 0 still makes
    // an amount, which differs from having none.
    const char* item = attributes.Find(itemName);
    if (!item || !attributes.Has(countName)) {
        return std::nullopt;
    }
    return PriceVO(item, attributes.UInt(countName));
}

// The first match decides: if both amounts name the same item, the second count is not added. A
// result of 0 can mean either no such item or an amount of 0.
uint32_t CountOf(std::string_view itemId, const OptionalPrice& first, const OptionalPrice& second) {
    if (first && first->item == itemId) {
        return first->cnt;
    }
    return second && second->item == itemId ? second->cnt : 0;
}

// Keeps the order but closes the gaps, so a row with only product2 gives a list whose index 0 is
// that product.
PriceList Present(std::initializer_list<OptionalPrice> amounts) {
    PriceList list;
    list.reserve(amounts.size());
    for (const OptionalPrice& amount : amounts) {
        if (amount) {
            list.push_back(*amount);
        }
    }
    return list;
}

/// A lone product stays a product even when it is experience.
OptionalPrice TakeExperience(PriceList& products) {
    const auto found = std::ranges::find_if(
        products, [](const PriceVO& each) { return each.item == VantrelGlobals::RESOURCE_EXPERIENCE; });
    // The size is that of the present products, so experience with no other product beside it is
    // left in the list.
    if (products.size() < 2 || found == products.end()) {
        return std::nullopt;
    }
    OptionalPrice experience = std::move(*found);
    // Erasing closes the gap, so experience 5 followed by wood 2 leaves wood at index 0, where it
    // becomes the main product.
    products.erase(found);
    return experience;
}

// Moves the amount out but leaves its element in place, so the other indexes stay valid. An index
// past the end gives no amount.
OptionalPrice TakeAt(PriceList& list, size_t index) {
    return index < list.size() ? OptionalPrice(std::move(list[index])) : std::nullopt;
}

} // namespace

RecipeVO::RecipeVO(OptionalPrice firstIngredient, OptionalPrice secondIngredient, OptionalPrice firstProduct,
                   OptionalPrice secondProduct, OptionalPrice experienceGiven, uint32_t seconds, int index,
                   bool disabledFlag, std::string_view event)
    : idx(index), duration(seconds), eventId(event), ingredient1(std::move(firstIngredient)),
      ingredient2(std::move(secondIngredient)), product(std::move(firstProduct)),
      product2(std::move(secondProduct)), experience(std::move(experienceGiven)), _disabled(disabledFlag) {
    // A missing amount is only logged; the recipe is still created, so users of `ingredient1` and
    // `product` have to check them.
    if (!ingredient1) {
        engine::LogError("ingredient1 in recipe is not filled");
    }
    if (!product) {
        engine::LogError("product1 in recipe is not filled");
    }
}

RecipeVOPtr RecipeVO::createFromXML(const pugi::xml_node& row) {
    const XmlAttributes attributes(row);
    PriceList products = Present({ReadAmount(attributes, "product1", "product1_cnt"),
                                  ReadAmount(attributes, "product2", "product2_cnt"),
                                  ReadAmount(attributes, "product3", "product3_cnt")});
    // Has to run before the products are taken by index, since it can shift them.
    OptionalPrice experience = TakeExperience(products);
    // Products have been closed up, but ingredients keep their slots: a lone ingredient2 stays in
    // `ingredient2`. An absent idx is stored as -1.
    return std::make_shared<RecipeVO>(
        ReadAmount(attributes, "ingredient1", "ingredient1_cnt"),
        ReadAmount(attributes, "ingredient2", "ingredient2_cnt"), TakeAt(products, 0), TakeAt(products, 1),
        std::move(experience), attributes.UInt("duration"), attributes.Int("idx", -1),
        attributes.TextOrEmpty("disabled") == "true", attributes.TextOrEmpty("event_id"));
}

bool RecipeVO::disabled() const {
    return _disabled && !VantrelGlobals::IsEventActive(eventId);
}

uint32_t RecipeVO::hasIngredient(std::string_view itemId) const {
    return CountOf(itemId, ingredient1, ingredient2);
}

uint32_t RecipeVO::hasProduct(std::string_view itemId) const {
    return CountOf(itemId, product, product2);
}

// The test goes one way. A recipe turning wood into planks equals one turning wood and nails into
// planks, but not the reverse. Experience and duration are not compared, and an amount of 0 in the
// other recipe reads as absent.
bool RecipeVO::isEquals(const RecipeVO& other) const {
    const auto takes = [&](const OptionalPrice& amount) {
        return !amount || other.hasIngredient(amount->item) != 0;
    };
    const auto makes = [&](const OptionalPrice& amount) {
        return !amount || other.hasProduct(amount->item) != 0;
    };
    return takes(ingredient1) && takes(ingredient2) && makes(product) && makes(product2);
}

PriceList RecipeVO::Ingredients() const {
    return Present({ingredient1, ingredient2});
}

PriceList RecipeVO::Products() const {
    return Present({product, product2});
}

RecipeNew::RecipeNew(int id, std::optional<std::string> group, int level, int duration, bool disabledFlag,
                     std::string_view eventId, PriceList ingredients, PriceList products)
    : Id(id), Group(std::move(group)), Level(level), Duration(duration), EventId(eventId),
      Ingredients(std::move(ingredients)), Products(std::move(products)), _disabled(disabledFlag) {
    // Walks the member, since the parameter of nearly the same name has been moved from. With oil
    // 5, wood 10 and stone 3, `Oil` is 5 and `MainCargo` is wood; stone stays only in
    // `Ingredients`.
    for (const PriceVO& ingredient : Ingredients) {
        if (ingredient.item == VantrelGlobals::RESOURCE_OIL) {
            Oil = static_cast<int>(ingredient.cnt);
        } else if (!MainCargo) {
            MainCargo = ingredient;
        }
    }
}

RecipeNewPtr RecipeNew::Factory(const pugi::xml_node& element) {
    // A null node is not of the element type either, so it is refused here too.
    if (element.type() != pugi::node_element) {
        throw std::invalid_argument("Recipe Attributes is null");
    }
    const XmlAttributes attributes(element);
    if (!attributes.Has("id")) {
        throw std::invalid_argument("Recipe id not specified");
    }
    PriceList ingredients;
    PriceList products;
    // Either list stays empty when its element is absent, and a repeated element replaces the
    // earlier list.
    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        if (name == "ingredients") {
            ingredients = PriceVO::parsePriceNode(child);
        } else if (name == "products") {
            products = PriceVO::parsePriceNode(child);
        }
    });
    // The disabled mark is the number 1 here, whereas RecipeVO looks for the word true.
    return std::make_shared<RecipeNew>(attributes.Int("id"), attributes.Text("group"),
                                       attributes.Int("level"), attributes.Int("duration"),
                                       attributes.Int("disabled") == 1, attributes.TextOrEmpty("event_id"),
                                       std::move(ingredients), std::move(products));
}

bool RecipeNew::Disabled() const {
    return _disabled && !VantrelGlobals::IsEventActive(EventId);
}

PriceList RecipeNew::GetProducts(const std::optional<std::string>& dynamicType, int dynamicCount) const {
    const std::string type = dynamicType.value_or("");
    // Works on a copy, so the placeholders in `Products` remain for the next call.
    PriceList products = Products;
    if (type.empty() && dynamicCount == 0) {
        return products;
    }
    // Item and count are filled independently. With type coal and count 4, a dynamic item with
    // count 0 becomes coal 4, a dynamic item with count 2 becomes coal 2, and wood with count 2 is
    // unchanged.
    for (PriceVO& product : products) {
        if (product.item == PriceVO::kDynamic) {
            product.item = type;
        }
        if (product.cnt == 0) {
            product.cnt = static_cast<uint32_t>(dynamicCount);
        }
    }
    return products;
}

} // namespace brumvale
