/*
 * Copies the server's settings into the balance fields in two ways. The Read overloads are
 * lenient: they check the kind of each value and leave the field alone when it does not suit. The
 * last six fields go through checkedInt, which lets a failure out as an Error. ApplySettings runs
 * all the lenient reads before the strict ones.
 */
#include "content/rules/balance_tables.h"

#include "foundation/util/error.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace brumvale {
namespace {

constexpr int kUnscaledPercents = 100;

/// A whole number that fits an int; nothing else is converted.
std::optional<int> IntegerOf(const Json& value) {
    // A number written with a fraction, even 5.0, is not an integer here.
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // Compared as a double, which holds each int exactly, so a number too large for an int is seen
    // before get<int> could wrap it.
    const auto number = value.get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? std::optional(value.get<int>()) : std::nullopt;
}

void Read(const Json& settings, const char* key, int& field) {
    if (settings.contains(key)) {
        field = IntegerOf(settings[key]).value_or(field);
    }
}

void Read(const Json& settings, const char* key, std::vector<int>& table) {
    // A missing or unsuitable value keeps the old table, while an empty array does replace it with
    // an empty one.
    if (!settings.contains(key) || !settings[key].is_array()) {
        return;
    }
    table.clear();
    for (const Json& element : settings[key]) {
        // A bad element becomes 0 rather than being dropped, because the position carries the
        // meaning: [10, "x", 30] reads as 10, 0, 30.
        table.push_back(IntegerOf(element).value_or(0));
    }
}

void Read(const Json& settings, const char* key, std::vector<PriceList>& table) {
    if (!settings.contains(key) || !settings[key].is_array()) {
        return;
    }
    table.clear();
    for (const Json& element : settings[key]) {
        if (!element.is_object()) {
            continue;
        }
        // An empty object still adds its day, with nothing in the reward. The reference holds
        // because the table does not grow again until the next element.
        PriceList& reward = table.emplace_back();
        for (const auto& row : element.items()) {
            // Raised to 0 before it becomes an unsigned count, where -5 would turn into a huge
            // amount.
            reward.emplace_back(row.key(), std::max(0, IntegerOf(row.value()).value_or(0)));
        }
    }
}

} // namespace

void BalanceTables::ApplySettings(const Json& settings) {
    if (!settings.is_object()) {
        return;
    }
    Read(settings, "extensions_coins", ExtensionPricesCoins);
    Read(settings, "extensions_money", ExtensionPricesMoney);
    Read(settings, "daily_bonus", DailyBonusTable);
    Read(settings, "oil_refill_time", OilRefillTime);
    Read(settings, "oil_refill_count", OilRefillCount);
    Read(settings, "oil_refill_price", OilRefillPrice);
    Read(settings, "harvest_cost_oil", HarvestCostOil);
    Read(settings, "destroy_cost_oil", DestroyCostOil);
    Read(settings, "experience_table", ExperienceTable);
    Read(settings, "new_level_bonus_coins", NewLevelBonusCoins);
    Read(settings, "reputation_table", ReputationTable);
    Read(settings, "reputation_visits", ReputationVisits);
    Read(settings, "reputation_hosts", ReputationHosts);

    // A value that is not a number fails the whole reading, which the launch reports; the error names the
    // key.
    const auto checkedInt = [&settings](const char* key, int defaultValue = 0) {
        try {
            return JsonUtils::GetInt(settings, key, defaultValue);
        } catch (const std::exception& cause) {
            throw Error(fmt::format("The setting \"{}\": {}", key, cause.what()));
        }
    };
    // From here on a bad value throws. What was read before it, the tables included, has already
    // been assigned and is not rolled back.
    SpeedupVehicleForMoneyPercents = checkedInt("speedup_vehicle_k_money", kUnscaledPercents);
    SpeedupConstructionForMoneyPercents = checkedInt("speedup_construction_k_money", kUnscaledPercents);
    SpeedupProductionForMoneyPercents = checkedInt("speedup_production_k_money", kUnscaledPercents);
    SpeedupGenerationForMoneyPercents = checkedInt("speedup_generation_k_money", kUnscaledPercents);
    TripBonusForLevelPercents = checkedInt("trip_level_bonus_k");
    SafeOpenForAdsCost = checkedInt("safe_open_for_ads_cost");
}

} // namespace brumvale
