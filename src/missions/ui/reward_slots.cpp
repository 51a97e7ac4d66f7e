/*
 * Shows a reward list as icons with counts, taking slots from a cache and returning them all
 * before each new fill.
 */
#include "missions/ui/reward_slots.h"

#include "ui/kit/kit.h"

namespace brumvale {

void RewardSlots::Attach(engine::Node& owner, engine::Node& list, float slotSize) {
    // The size is captured by value because the cache keeps this function and makes slots with it
    // after Attach has returned.
    const auto slot = [slotSize]() -> AssetIconWithCount& {
        return kit::ItemSlot({}, {}, slotSize).Get<AssetIconWithCount>();
    };
    _cache.emplace(slot, &CreateCacheContainer(owner));
    _list = list;
}

// Attach must have run, since the cache is used here unchecked.
void RewardSlots::Fill(const PriceList& reward) {
    Clear();
    for (const PriceVO& entry : reward) {
        AssetIconWithCount& slot = _cache->GetFromCache();
        slot.node().SetName(entry.item);
        slot.node().SetParent(_list.get());
        slot.node().SetActive(true);
        slot.Icon().LoadByResourceId(entry.item);
        slot.SetCount(static_cast<int>(entry.cnt));
    }
}

void RewardSlots::Clear() {
    if (_cache) {
        _cache->ReturnToCacheAll();
    }
}

} // namespace brumvale
