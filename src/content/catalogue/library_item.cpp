/*
 * Answers questions about one definition, some of which reach past its own fields. Limits,
 * counters and the residential test follow the upgrade chain through `Catalogue()`, so they need a
 * linked catalogue to see other levels. The live objects made from a definition are kept twice, in
 * an ordered list and in a set, which have to change together.
 */
#include "content/catalogue/library_item.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "engine/core/log.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr int kLandFrame = 1;
constexpr int kWaterFrame = 2;
constexpr std::string_view kWaterTags[] = {"water", "coast_a", "coast_b", "coast_c"};
/// "stone_01" is a stone for the missions; "stone_1" is not.
constexpr size_t kShortestStoneId = 8;

} // namespace

LibraryItem::LibraryItem(std::shared_ptr<LibraryItemFieldData> field) : fieldData(std::move(field)) {}

const Library& LibraryItem::Catalogue() const {
    return _library ? *_library : Library::instance();
}

// Falls back to the item itself when it has no parent or its id is not in the catalogue. The
// reference remains good after `first` is gone because the catalogue's index owns the item.
const LibraryItem& LibraryItem::FirstLevel() const {
    const LibraryItemPtr first = parent_id ? Catalogue().getMostParentObject(id) : nullptr;
    return first ? *first : *this;
}

int LibraryItem::limit() const {
    return FirstLevel()._limit;
}

int LibraryItem::counterParents() const {
    return SumCounters(&LibraryItem::parent_id);
}

int LibraryItem::counterChilds() const {
    return SumCounters(&LibraryItem::child_id);
}

// Leaves out the item's own counter: with counters 2, 1 and 3 along a chain, the middle level gets
// 2 for its parents and 3 for its children. A link left on the last level means that the walk
// broke off, and the sum covers the levels reached.
int LibraryItem::SumCounters(Link link) const {
    const LibraryItemList levels = Catalogue().FollowChain(*this, link);
    const LibraryItem& last = levels.empty() ? *this : *levels.back();
    if (last.*link) {
        engine::LogError("LibraryItem {} not found", *(this->*link));
    }
    int sum = 0;
    for (const LibraryItemPtr& level : levels) {
        sum += level->counter;
    }
    return sum;
}

LibraryItemList LibraryItem::ThisAndLaterLevels() {
    LibraryItemList levels = Catalogue().FollowChain(*this, &LibraryItem::child_id);
    // Needs an item owned by a `shared_ptr`; otherwise `shared_from_this` throws.
    levels.insert(levels.begin(), shared_from_this());
    return levels;
}

// The set can hold raw pointers because `_links` keeps the same tokens alive, so a freed address
// cannot return as another object's.
void LibraryItem::registerLink(engine::Tracked* object) {
    if (object && _linked.insert(object->LifeToken().get()).second) {
        _links.push_back(object->LifeToken());
    }
}

void LibraryItem::unregisterLink(const engine::Tracked* object) {
    if (object && _linked.erase(object->LifeToken().get()) != 0) {
        _links.erase(std::ranges::find(_links, object->LifeToken()));
    }
}

int LibraryItem::fieldBackFrame() const {
    const bool standsInWater = fieldData && std::ranges::any_of(kWaterTags, [this](std::string_view tag) {
                                   return fieldData->ContainsTag(tag);
                               });
    return standsInWater || (carData && carData->IsBoat()) ? kWaterFrame : kLandFrame;
}

// Comparing the first level's id shuts out the government building at all its levels.
bool LibraryItem::isResidential() const {
    return modifierData && modifierData->population > 0 &&
           FirstLevel().id != GameConstants::BUILDING_GOVERNMENT_L1;
}

bool LibraryItem::checkSmartGroup(std::string_view group) const {
    if (group == SmartGroup::TREES) {
        return id.starts_with("tree_");
    }
    if (group == SmartGroup::STONES) {
        return id.size() >= kShortestStoneId && id.starts_with("stone_");
    }
    if (group == SmartGroup::BOOSTS) {
        return id.starts_with("item_boost_");
    }
    if (group == SmartGroup::RESIDENTIAL) {
        return isResidential();
    }
    if (group == SmartGroup::DECOR) {
        return shopData && shopData->tabDecor > 0;
    }
    if (group == SmartGroup::DECOR_1) {
        return shopData && shopData->tabDecor == 1;
    }
    // An unknown group name also ends here and gives false.
    return group == SmartGroup::COMMERCE && shopData && shopData->tabCommerce > 0;
}

} // namespace brumvale
