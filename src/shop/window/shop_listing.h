#pragma once

#include "content/fwd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace brumvale {

class GameController;
class InventoryItem;

/// The order of a tab: what can be had before what is locked or at its limit, and the new first.
class LibraryItemsComparer {
public:
    LibraryItemsComparer(std::string_view tabName, std::uint32_t time, const GameController& game)
        : _tabName(tabName), _time(time), _game(game) {}

    /// Below 0 when `a` comes first. Both must be on sale, or null.
    int Compare(const LibraryItemPtr& a, const LibraryItemPtr& b) const;
    bool operator()(const LibraryItemPtr& a, const LibraryItemPtr& b) const { return Compare(a, b) < 0; }
    /// A stable sort in this order, which looks at each item's holdings once rather than at each comparison.
    void Sort(LibraryItemList& items) const;

private:
    using Rank = std::tuple<bool, bool, bool, int, std::string>;
    Rank RankOf(const LibraryItem& item) const;

    std::string _tabName;
    std::uint32_t _time;
    const GameController& _game;
};

/// What a tab lists, in catalogue order.
LibraryItemList GetItemsFromLibrary(std::string_view tabName, const GameController& game);
/// The entries that take a place in the second warehouse.
std::vector<InventoryItem*> GetWarehouseItems(const GameController& game);
/// The earliest vehicle for that kind of garage of which the player may still buy one, or null.
LibraryItemPtr FirstVehicleForGarage(int garageType, const GameController& game);

/// What the info panel says of an item.
struct ShopItemFacts {
    struct Fact {
        std::string resourceId;
        std::string text;
    };

    explicit ShopItemFacts(const LibraryItem& item);

    std::string produceTitle;
    std::vector<Fact> produced;
    std::vector<Fact> required;

private:
    void ShowModifiers(const LibraryItem& item);
    void ShowYield(const PriceList& bonus, int seconds);
    void ShowProducts(const LibraryItemBuildingData& building);
};

} // namespace brumvale
