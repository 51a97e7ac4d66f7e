#pragma once

#include "content/catalogue/library.h"
#include "content/rules/balance_tables.h"
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace brumvale {

inline constexpr std::array kLanguages = {"en", "ru", "de", "fr", "es", "pt", "tr"};

/// A file that the build made from data/, by its path below the build folder. Throws when it is missing.
std::string ReadGenerated(const std::string& path);

/// The shipped English catalogue and settings, read as the game reads them. Even a warning fails the test.
class GameDataTest : public testing::Test {
protected:
    GameDataTest();
    ~GameDataTest() override;

    /// Throws for an id that the catalogue lacks.
    const LibraryItem& Item(std::string_view id) const;

    Library _library;
    BalanceTables _balance;

private:
    engine::LogListener _listener;
};

/// Everything that is paid or delivered to buy and finish the item.
PriceList CostToOwn(const LibraryItem& item);
/// Everything that owning the item uses up: its refills, its ingredients and its cargos.
PriceList CostToRun(const LibraryItem& item);
/// Everything that the item can give.
PriceList Yield(const LibraryItem& item);

/// Whether every entry of the list is among the goods.
bool Has(const std::set<std::string>& goods, const PriceList& needs);
/// Whether the shop offers the item to a player of that level.
bool IsOffered(const LibraryItem& item, int level);
/// What can be grown, made or collected by that level without spending premium currency.
std::set<std::string> GoodsAt(const Library& library, int level);

} // namespace brumvale
