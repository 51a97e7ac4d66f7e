#pragma once

#include "content/fwd.h"
#include "content/records/price_vo.h"
#include "engine/core/math.h"
#include "field/fwd.h"
#include "foundation/core/singleton.h"
#include "foundation/fwd.h"
#include "foundation/geometry/point.h"

namespace brumvale {

class VehicleVO;

/// Credits rewards and shows them as icons that fly to their counters. A reward counts from its launch; its
/// visible quantity follows as the icons land. Points are screen pixels.
class BonusManager : public Singleton<BonusManager> {
public:
    static constexpr int kMostIconsPerEntry = 10;

    void Initialize();
    /// Ends the flights of the session, if there is a manager.
    static void Kill();
    void KillFlyingBonuses();
    bool hasBonuses() const;

    void GenerateBonuses(const PriceList& bonuses, Point point, int maxNumOfParts = kMostIconsPerEntry,
                         bool flyingText = true);
    /// One entry as one icon.
    PriceList GenerateBonusFromGUI(std::string_view itemId, std::uint32_t count, Point point,
                                   bool flyingText);
    PriceList GenerateBonusFromGUI(const PriceList& reward);

    // Each of these works out what the source yields, launches it from there and returns it.
    PriceList GenerateBonusForGrowingObject(const GameFieldObjectPtr& object);
    PriceList GenerateBonusForBuilding(const GameFieldObjectPtr& object);
    PriceList GenerateBonusForBeauty(const GameFieldObjectPtr& object);

    // These move an icon and credit nothing.
    void AddRefillBuildingBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt);
    void AddSafeBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt);

    /// A rising "+3 Wheat"; `idx` stacks the texts of one operation. The item may be null.
    void AddFlyingValueText(const LibraryItemPtr& item, int value, Point position, int idx);
    void AddFlyingValueText(std::string_view libraryItemId, int value, Point position, int idx);
    void addFlyingValueTextFromSprite(std::string_view libraryItemId, int value, const DisplayObject& target);

    static Point FieldToGui(const DisplayObject& sprite);
    static Point FieldToGui(const GameFieldObject& object);
};

} // namespace brumvale
