#pragma once

#include "content/icons/asset_icon.h"
#include "content/records/price_vo.h"
#include "foundation/core/cache.h"

#include <optional>

namespace brumvale {

/// The reward of a mission as a row of pooled slots, each an item's icon with its count.
class RewardSlots {
public:
    /// Slots are shown in `list`, and wait below `owner` while they are spare.
    void Attach(engine::Node& owner, engine::Node& list, float slotSize);
    /// One slot for each entry, named by its item.
    void Fill(const PriceList& reward);
    void Clear();
    int Count() const { return _cache ? static_cast<int>(_cache->ActiveItems().size()) : 0; }

private:
    std::optional<Cache<AssetIconWithCount>> _cache;
    engine::Handle<engine::Node> _list;
};

} // namespace brumvale
