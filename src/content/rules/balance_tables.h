#pragma once

#include "content/records/price_vo.h"

#include "foundation/util/json_fwd.h"

namespace brumvale {

/// The balance that the server sets, with the values that hold until it has.
struct BalanceTables {
    std::vector<int> ExtensionPricesCoins;
    std::vector<int> ExtensionPricesMoney;
    /// One reward for each day of a run.
    std::vector<PriceList> DailyBonusTable;
    int OilRefillTime = 120;
    int OilRefillCount = 1;
    std::vector<int> OilRefillPrice;
    int HarvestCostOil = 1;
    int DestroyCostOil = 1;
    std::vector<int> ExperienceTable;
    std::vector<int> NewLevelBonusCoins;
    std::vector<int> ReputationTable;
    std::vector<int> ReputationVisits;
    std::vector<int> ReputationHosts;
    int SpeedupVehicleForMoneyPercents = 0;
    int SpeedupConstructionForMoneyPercents = 0;
    int SpeedupProductionForMoneyPercents = 0;
    int SpeedupGenerationForMoneyPercents = 0;
    int TripBonusForLevelPercents = 0;
    int SafeOpenForAdsCost = 0;

    /// Takes over the "settings" object of a progress reply. A missing value or one of the wrong kind changes
    /// nothing, except in the last six fields: they fall back to 100 percent or 0, and throw on a non-number.
    void ApplySettings(const Json& settings);
};

} // namespace brumvale
