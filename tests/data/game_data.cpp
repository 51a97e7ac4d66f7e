/*
 * Loads the built catalogue and settings for the data tests and works out from them what items
 * cost, use up and give. The cost and yield functions flatten the parts of an item into plain
 * price lists, in which one good may appear several times. GoodsAt combines them with IsOffered
 * and Has to find what a player can come by at a level.
 */
#include "data/game_data.h"

#include "content/reset.h"
#include "engine/platform/files.h"
#include "foundation/util/json.h"

namespace brumvale {

namespace {

// ADD_FAILURE does not stop the test, so one run reports each complaint.
void FailOnComplaint(engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Info) {
        ADD_FAILURE() << "logged: " << message;
    }
}

void Append(PriceList& list, const PriceList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void AddOutput(const LibraryItem& item, std::set<std::string>& goods) {
    const auto add = [&](const PriceList& output) {
        for (const PriceVO& entry : output) {
            goods.insert(entry.item);
        }
    };
    // Without recipes an item gives its whole yield, and its running costs are not looked at. With
    // recipes only their products count, each once its ingredients are at hand.
    if (!item.buildingData || item.buildingData->recipes.empty()) {
        add(Yield(item));
        return;
    }
    for (const RecipeVOPtr& recipe : item.buildingData->recipes) {
        if (Has(goods, recipe->Ingredients())) {
            add(recipe->Products());
        }
    }
}

} // namespace

std::string ReadGenerated(const std::string& path) {
    auto content = engine::ReadFile(std::filesystem::path(BRUMVALE_BUILD_FOLDER) / path);
    if (!content) {
        throw std::runtime_error("the build has not made " + path);
    }
    return *content;
}

// The loading stands in the body so that _listener is already at work and hears complaints about
// the files.
GameDataTest::GameDataTest() : _listener(FailOnComplaint) {
    _library.Load(ReadGenerated("content/en/library.xml"));
    _balance.ApplySettings(Json::parse(ReadGenerated("content/settings.json")));
}

GameDataTest::~GameDataTest() {
    ResetContent();
}

const LibraryItem& GameDataTest::Item(std::string_view id) const {
    const LibraryItemPtr item = _library.getItemById(id);
    if (!item) {
        throw std::runtime_error(fmt::format("the catalogue has no {}", id));
    }
    return *item;
}

PriceList CostToOwn(const LibraryItem& item) {
    // The alterPrices and the shop price go into one list, so GoodsAt asks for the goods of both.
    PriceList cost = item.alterPrices;
    if (item.shopData) {
        Append(cost, item.shopData->price);
    }
    if (item.buildingData) {
        Append(cost, item.buildingData->finishItems);
    }
    return cost;
}

PriceList CostToRun(const LibraryItem& item) {
    PriceList cost;
    if (item.buildingData) {
        Append(cost, item.buildingData->RefillPrice);
        for (const RecipeVOPtr& recipe : item.buildingData->recipes) {
            Append(cost, recipe->Ingredients());
        }
    }
    if (item.carData) {
        for (const CargoVO& cargo : item.carData->availableCargo) {
            cost.emplace_back(cargo.id, cargo.cnt);
        }
    }
    return cost;
}

PriceList Yield(const LibraryItem& item) {
    PriceList yield;
    if (item.growData) {
        Append(yield, item.growData->bonus);
    }
    if (item.buildingData) {
        Append(yield, item.buildingData->bonus);
        for (const RecipeVOPtr& recipe : item.buildingData->recipes) {
            Append(yield, recipe->Products());
        }
    }
    if (item.useData) {
        Append(yield, item.useData->slots);
    }
    if (item.carData) {
        for (const CargoVO& cargo : item.carData->availableCargo) {
            Append(yield, cargo.price);
        }
    }
    if (item.collectionData) {
        Append(yield, item.collectionData->rewards);
        yield.push_back(item.collectionData->rewardSpecial.value());
    }
    return yield;
}

bool Has(const std::set<std::string>& goods, const PriceList& needs) {
    // An empty list passes, so an item that costs nothing can be had at once.
    return std::ranges::all_of(needs, [&](const PriceVO& need) { return goods.contains(need.item); });
}

bool IsOffered(const LibraryItem& item, int level) {
    return item.shopData && !item.shopData->hidden() && item.shopData->minLevel <= level;
}

std::set<std::string> GoodsAt(const Library& library, int level) {
    std::set<std::string> goods{"item_coin", "item_oil"};
    // One pass is not enough, since an item may stand before the one that makes its ingredients.
    // Passes repeat until one adds nothing: if the first raises the size from 2 to 3, a second
    // follows. Goods are never removed, so an equal size means an unchanged set.
    for (size_t known = 0; known != goods.size();) {
        known = goods.size();
        for (const LibraryItemPtr& item : library.items()) {
            if (IsOffered(*item, level) && Has(goods, CostToOwn(*item))) {
                AddOutput(*item, goods);
            }
        }
    }
    return goods;
}

} // namespace brumvale
