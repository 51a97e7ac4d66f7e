#pragma once

#include "content/catalogue/library.h"
#include "content/rules/balance_tables.h"
#include "content/rules/missions.h"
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
    /// What the missions of the file ask and pay.
    std::vector<rules::MissionTerms> missions;

    /// Null for an unknown id.
    const rules::MissionTerms* Mission(std::string_view id) const;
};

} // namespace brumvale::localserver
