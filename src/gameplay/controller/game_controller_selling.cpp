/*
 * Turns items the player holds into rewards, by selling a quantity for coins or by trading in a
 * full collection. Stock is taken directly through modifyResourceValue, while the gains go through
 * BonusManager from a point on the screen. A collection is checked in full before the first
 * element is taken, so a refused exchange changes nothing.
 */
#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/manager/mission_manager.h"

#include <cmath>

namespace brumvale {
namespace {

/// How far below the button the amount sold starts to rise, in pixels.
constexpr double kSoldTextDrop = 20;

bool CanExchange(const GameController& game, const LibraryItem& collection) {
    if (!collection.collectionData) {
        engine::LogError("exchangeCollection collectionData is null in {}", collection.id);
        return false;
    }
    const Library& library = Library::instance();
    const auto& elements = collection.collectionData->elements;
    for (auto last = elements.rbegin(); last != elements.rend(); ++last) {
        const std::optional<std::string>& element = *last;
        // The lookup comes first, so the element is dereferenced for its count only once the
        // library has found it.
        if (!library.getItemById(element)) {
            engine::LogError("exchangeCollection wrong collection element id in {}", collection.id);
            return false;
        }
        if (game.getResourceValue(*element) < 1) {
            return false;
        }
    }
    for (const PriceVO& reward : collection.collectionData->rewards) {
        if (!library.getItemById(reward.item)) {
            engine::LogError("exchangeCollection wrong reward element id in {}", collection.id);
            return false;
        }
    }
    return true;
}

} // namespace

void GameController::recycleObject(const LibraryItemPtr& item, int qty, Point point) {
    modifyResourceValue(item->id, -qty);
    BonusManager& bonuses = BonusManager::Instance();
    // The drop is subtracted from y: a button at y = 100 starts its text at 80.
    bonuses.AddFlyingValueText(item, -qty, Point(point.x, point.y - kSoldTextDrop), 0);
    // Selling 3 pieces at a recyclePrice of 5 yields 15 coins.
    bonuses.GenerateBonusFromGUI(GameConstants::RESOURCE_COINS, item->recyclePrice * qty, point, false);
    Report(Packet::METHOD_RECYCLE_OBJECT,
           {{Packet::FIELD_OTYPE, item->id}, {Packet::FIELD_QTY, qty}, Optime()});
}

bool GameController::exchangeCollection(const LibraryItemPtr& collection,
                                        const std::vector<Point>& elementsPoints,
                                        const std::vector<Point>& rewardsPoints, Point specialRewardPoint) {
    if (!CanExchange(*this, *collection)) {
        return false;
    }
    const LibraryItemCollectionData& data = *collection->collectionData;
    BonusManager& bonuses = BonusManager::Instance();
    // Slots without a point of their own fall back to the special reward's point. With three
    // points and five elements, indices 3 and 4 use it.
    const auto pointAt = [&](const std::vector<Point>& points, std::size_t index) {
        return index < points.size() ? points[index] : specialRewardPoint;
    };

    int stacked = 0;
    // Counts down without the unsigned index passing zero: three elements give 2, 1, 0, and an
    // empty list is skipped. The stacking number runs the other way, so the last element gets 0.
    for (std::size_t i = data.elements.size(); i-- > 0;) {
        modifyResourceValue(*data.elements[i], -1);
        const Point slot = pointAt(elementsPoints, i);
        bonuses.AddFlyingValueText(LibraryItemPtr(), -1, Point(std::trunc(slot.x), std::trunc(slot.y)),
                                   stacked++);
    }
    for (std::size_t i = data.rewards.size(); i-- > 0;) {
        bonuses.GenerateBonusFromGUI(data.rewards[i].item, data.rewards[i].cnt, pointAt(rewardsPoints, i),
                                     false);
    }
    // The special reward is optional and comes on top of the ordinary ones.
    if (data.rewardSpecial) {
        bonuses.GenerateBonusFromGUI(data.rewardSpecial->item, data.rewardSpecial->cnt, specialRewardPoint,
                                     false);
    }
    Report(Packet::METHOD_SELL_COLLECTION, {{Packet::FIELD_OTYPE, collection->id}, Optime()});
    MissionManager::Current().onSellCollection(collection);
    return true;
}

} // namespace brumvale
