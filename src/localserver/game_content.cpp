#include "localserver/game_content.h"

#include "engine/platform/files.h"
#include "localserver/farm/farm.h"

#include <fmt/format.h>

#include <algorithm>

namespace brumvale::localserver {
namespace {

Json ReadJsonObject(const std::filesystem::path& file) {
    Json json = Json::parse(ReadRequiredFile(file), nullptr, false);
    if (!json.is_object()) {
        throw std::runtime_error(file.string() + " does not hold a JSON object");
    }
    return json;
}

} // namespace

std::string ReadRequiredFile(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return std::move(*text);
}

GameContent::GameContent(const std::filesystem::path& folder, const std::filesystem::path& startingFarmFile)
    : settings(ReadJsonObject(folder / "settings.json")), startingFarm(ReadJsonObject(startingFarmFile)) {
    try {
        Farm::CheckStartingFarm(startingFarm);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("{} cannot start a farm: {}", startingFarmFile.string(), error.what()));
    }
    // The languages differ only in their wording.
    library.Load(ReadRequiredFile(folder / "en" / "library.xml"));
    balance.ApplySettings(settings);
    missions = rules::ReadMissionTerms(ReadRequiredFile(folder / "en" / "missions.xml"));
}

const rules::MissionTerms* GameContent::Mission(std::string_view id) const {
    const auto found = std::ranges::find(missions, id, &rules::MissionTerms::id);
    return found == missions.end() ? nullptr : &*found;
}

} // namespace brumvale::localserver
