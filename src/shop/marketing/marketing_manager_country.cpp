#include "engine/http/http.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "services/settings.h"
#include "shop/marketing/geo_type.h"
#include "shop/marketing/marketing_manager.h"

#include <algorithm>
#include <memory>

namespace brumvale {
namespace {

using Tier = MarketingManager::CustomerCountryCategory;

// The codes as the tiers have always listed them: "UK", "EL" and "SW" are meant as written.
constexpr std::string_view kTier1[] = {"US", "CA", "UK", "DE", "FR", "SW", "NL", "BE"};
constexpr std::string_view kTier2[] = {"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR",
                                       "HR", "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT",
                                       "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK", "IS", "LI",
                                       "NO", "CH", "ME", "MK", "AL", "RS", "TR"};

std::optional<std::string> TextMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

std::optional<GeoType> GeoType::Read(const std::string& reply) {
    const Json json = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    return GeoType{.As = TextMember(json, "As"),
                   .city = TextMember(json, "city"),
                   .country = TextMember(json, "country"),
                   .countryCode = TextMember(json, "countryCode")};
}

std::string_view ToString(Tier category) {
    switch (category) {
    case Tier::Tier1:
        return "Tier1";
    case Tier::Tier2:
        return "Tier2";
    case Tier::Tier3:
        return "Tier3";
    }
    return "Tier1";
}

Tier MarketingManager::DetectCountryCategory() {
    const std::string code = LocalStorage::GetString(kPlayerCountryCodeKey);
    if (code.empty()) {
        return Tier::Tier3;
    }
    if (std::ranges::find(kTier1, code) != std::end(kTier1)) {
        return Tier::Tier1;
    }
    if (std::ranges::find(kTier2, code) != std::end(kTier2)) {
        return Tier::Tier2;
    }
    return Tier::Tier3;
}

engine::Task MarketingManager::DetectCountry() {
    // Shared, because the reply may come after the task has been stopped.
    const auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Scene::Get<engine::Http>().Send(
        {.url = services::CurrentSettings().geolocationUrl},
        [reply](const engine::HttpResponse& response) { *reply = response; });
    while (!reply->has_value()) {
        co_await engine::NextFrame();
    }
    const engine::HttpResponse& response = **reply;
    const std::optional<GeoType> geo = response.ok() ? GeoType::Read(response.body) : std::nullopt;
    if (!geo) {
        // The safe waits for a detection: without an answer the code of an earlier one stands.
        engine::LogWarning("The player's country is not known: {}",
                           response.ok() ? "the answer is not a JSON object" : response.error);
        if (LocalStorage::GetString(kPlayerCountryCodeKey).empty()) {
            // Nothing is known of the country at all, which is no reason to take it for one of the last
            // tier: the tier stays as it is.
            PlayerCountryCategoryDetected = true;
            engine::LogWarning("PlayerCountryCategory kept {}", ToString(PlayerCountryCategory));
            co_return;
        }
    } else if (geo->countryCode) {
        LocalStorage::SetString(kPlayerCountryCodeKey, *geo->countryCode);
    }
    FinishDetection();
}

void MarketingManager::FinishDetection() {
    PlayerCountryCategory = DetectCountryCategory();
    PlayerCountryCategoryDetected = true;
    engine::LogWarning("PlayerCountryCategory detected {}", ToString(PlayerCountryCategory));
}

} // namespace brumvale
