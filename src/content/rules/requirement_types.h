/*
 * Gives the requirement types compile-time constants, so that code refers to a type by a name the
 * compiler checks instead of repeating its text. A constant holds the exact, case-sensitive text,
 * and its own name is that text with a k in front and the first letter raised. It compares as a
 * string_view and converts to a std::string where one is wanted.
 */
#pragma once

// The requirement types of the missions file, one name each, for the game and its server alike.

#include "content/static_id.h"

namespace brumvale::requirement_types {

// The literal is the data and the C++ name only a handle for it. The compiler catches a renamed
// constant wherever it is used, but an altered literal still compiles and no longer matches data
// that holds the old text.
inline constexpr StaticId kCollectAndWithdrawItemsById = "collectAndWithdrawItemsById";
inline constexpr StaticId kCollectItemsById = "collectItemsById";
inline constexpr StaticId kCollectItemsOneSideById = "collectItemsOneSideById";
inline constexpr StaticId kCollectOneSideAndWithdrawItemsById = "collectOneSideAndWithdrawItemsById";
// This constant and the next five differ only in the two letters before ById, so taking the wrong
// one compiles without complaint.
inline constexpr StaticId kItemCountEqById = "itemCountEqById";
inline constexpr StaticId kItemCountGeById = "itemCountGeById";
inline constexpr StaticId kItemCountGtById = "itemCountGtById";
inline constexpr StaticId kItemCountLeById = "itemCountLeById";
inline constexpr StaticId kItemCountLtById = "itemCountLtById";
inline constexpr StaticId kItemCountNeById = "itemCountNeById";
inline constexpr StaticId kNeighborCollectItemById = "neighborCollectItemById";
inline constexpr StaticId kProduceById = "produceById";
inline constexpr StaticId kSellCollectionById = "sellCollectionById";
inline constexpr StaticId kSendGiftById = "sendGiftById";
inline constexpr StaticId kUseObjectById = "useObjectById";
// A ById text and its BySG partner are separate values, and a comparison with one does not match
// the other.
inline constexpr StaticId kUseObjectBySG = "useObjectBySG";
inline constexpr StaticId kHavePlacedObjectById = "havePlacedObjectById";
inline constexpr StaticId kPlaceObjectById = "placeObjectById";
inline constexpr StaticId kPlaceObjectBySG = "placeObjectBySG";
inline constexpr StaticId kCollectBonusById = "collectBonusById";
inline constexpr StaticId kCollectBonusBySG = "collectBonusBySG";
inline constexpr StaticId kDestroyById = "destroyById";
inline constexpr StaticId kDestroyBySG = "destroyBySG";
inline constexpr StaticId kFinishBuildingById = "finishBuildingById";
inline constexpr StaticId kGrowCompleteById = "growCompleteById";
inline constexpr StaticId kGrowCompleteBySG = "growCompleteBySG";
inline constexpr StaticId kHarvestById = "harvestById";
inline constexpr StaticId kHarvestBySG = "harvestBySG";
inline constexpr StaticId kHaveFinishedBuildingById = "haveFinishedBuildingById";
inline constexpr StaticId kNeedFinishBuildingItemByIds = "needFinishBuildingItemByIds";
inline constexpr StaticId kWitheredById = "witheredById";
inline constexpr StaticId kBuyVehicleById = "buyVehicleById";
inline constexpr StaticId kHaveVehicleById = "haveVehicleById";
inline constexpr StaticId kSendVehicleById = "sendVehicleById";
inline constexpr StaticId kSpeedUpTripById = "speedUpTripById";
inline constexpr StaticId kCollectRevenueById = "collectRevenueById";
inline constexpr StaticId kCollectRevenueGuestById = "collectRevenueGuestById";
inline constexpr StaticId kCoins = "coins";
inline constexpr StaticId kElectricity = "electricity";
// Compare the whole text: "level" is also the beginning of "levelLessThan", so a prefix test would
// take one for the other.
inline constexpr StaticId kLevel = "level";
inline constexpr StaticId kLevelLessThan = "levelLessThan";
inline constexpr StaticId kPopulation = "population";
inline constexpr StaticId kSpendCoins = "spendCoins";
inline constexpr StaticId kStart = "start";
inline constexpr StaticId kMissionComplete = "missionComplete";
inline constexpr StaticId kDate = "date";
inline constexpr StaticId kSharedObjectGtOrEq = "sharedObjectGtOrEq";

} // namespace brumvale::requirement_types
