#pragma once

#include "content/catalogue/library_item.h"

#include <string>

namespace brumvale::localserver {

/// A field object as it is saved: "item|x|y", then for a plant or a building "|state|time", and for a
/// building "|detail|delivered". Only the states that an operation starts are kept; the client advances them
/// by the time.
struct StoredObject {
    std::uint32_t id = 0;
    LibraryItemPtr item;
    int x = 0;
    int y = 0;
    int state = 0;
    int time = 0;
    /// The running recipe's index, a generator's collections, or a building site's delivery recipes.
    std::string detail;
    /// What a building site has been brought towards its finish items.
    PriceList delivered;

    /// Throws on an unknown item or a malformed line.
    static StoredObject Parse(std::uint32_t id, std::string_view line, const Library& library);
    std::string Line() const;

    /// Enters a state at that time, leaving what belonged to the last one behind.
    void Begin(int newState, int startTime, std::string newDetail = {});

    /// Throws a Refusal unless it is one.
    const LibraryItemBuildingData& Building() const;
    const LibraryItemGrowData& Plant() const;
    bool IsGenerator() const;
};

} // namespace brumvale::localserver
