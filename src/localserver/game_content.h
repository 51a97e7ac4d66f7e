#pragma once

#include "content/catalogue/library.h"
#include "content/rules/balance_tables.h"
#include "foundation/util/json.h"

#include <filesystem>

namespace brumvale::localserver {

/// The whole of a file; throws when it cannot be read.
std::string ReadRequiredFile(const std::filesystem::path& file);

/// What the server knows of the game: the same catalogue and balance that it hands to the client.
struct GameContent {
    /// Throws, naming the file, when one cannot be read.
    GameContent(const std::filesystem::path& folder, const std::filesystem::path& startingFarmFile);

    Library library;
    Json settings;
    BalanceTables balance;
    /// A new player's progress, in the form of a "load" reply.
    Json startingFarm;
};

} // namespace brumvale::localserver
