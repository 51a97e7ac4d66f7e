#pragma once

#include "content/fwd.h"
#include "content/records/price_vo.h"
#include "engine/core/math.h"
#include "field/fwd.h"
#include "foundation/core/cache.h"
#include "foundation/core/singleton.h"
#include "foundation/fwd.h"
#include "foundation/geometry/point.h"
#include "gameplay/rewards/bonus_object.h"

#include <cstdint>
#include <optional>

namespace brumvale {

class FlyingBonusText;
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
    bool hasBonuses() const { return !_bonuses.empty(); }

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
    PriceList GenerateBonusForGuestVehicle(VehicleVO& vehicle);
    void GenerateBonusForVehicle(VehicleVO& vehicle, int bonusCoins);
    PriceList GenerateBonusForFriendAction(const GameFieldObjectPtr& object, std::string_view action);
    PriceList GenerateBonusForFriendBuilding(const GameFieldObjectPtr& object, std::string_view actionType,
                                             bool generateReputation);
    /// The same list, not launched.
    PriceList GenerateBonusForFriendBuildingInternal(const GameFieldObjectPtr& object,
                                                     std::string_view actionType, bool generateReputation);

    // These move an icon and credit nothing.
    void AddSpecialVehicleBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt,
                                VehicleVO* vehicle);
    void AddRefillBuildingBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt);
    void AddSafeBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt);

    /// A rising "+3 Wheat"; `idx` stacks the texts of one operation. The item may be null.
    void AddFlyingValueText(const LibraryItemPtr& item, int value, Point position, int idx);
    void AddFlyingValueText(std::string_view libraryItemId, int value, Point position, int idx);
    void addFlyingValueTextFromSprite(std::string_view libraryItemId, int value, const DisplayObject& target);

    static Point FieldToGui(const DisplayObject& sprite);
    static Point FieldToGui(const GameFieldObject& object);
    static engine::Rect RectTransformToScreenSpace(engine::Node& element);

    void OnFrame() override;
    /// Once the lines have risen for the frame, keeps them apart.
    void OnLateFrame() override;

private:
    BonusObject& TakeIcon(std::string_view itemId, int cnt, bool flyingText, BonusTargetType type);
    BonusObject& CreateBonusObject(std::string_view itemId, int cnt, bool flyingText);
    void SetBonusTargetPoint(BonusObject& bonus);
    void AddFlyingBonus(BonusObject& bonus, Point point);
    void AddFlyingResource(BonusObject& bonus, Point point);
    void FlyToBuilding(const GameFieldObject& building, std::string_view itemId, int cnt, Point start);
    void CompleteBonusFly(BonusObject& bonus);
    void CompleteResourceFly(BonusObject& bonus);
    /// Moves the lines of the current batch, this one among them, so that it does not start over or under
    /// the HUD's buttons along the bottom of the screen, nor rise into its counters or side buttons.
    void MoveBatchClearOfHud(FlyingBonusText& text);
    void SpreadRisingLines();

    std::optional<Cache<BonusObject>> _cache;
    /// In flight, in launch order.
    std::vector<engine::Handle<BonusObject>> _bonuses;
    /// The height of the value texts that the current reward has placed so far.
    float _cumulativeOffset = 0.0f;
    /// The value texts that the current operation has placed so far, in the frame `_batchFrame`, and how
    /// far they were moved together.
    std::vector<engine::Handle<FlyingBonusText>> _batch;
    engine::Vec2 _batchMove{0.0f};
    std::int64_t _batchFrame = -1;
    /// The value texts in flight, which keep clear of one another.
    std::vector<engine::Handle<FlyingBonusText>> _risingLines;
};

} // namespace brumvale
