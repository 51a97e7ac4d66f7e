/*
 * Moves quantities between available, reserved, held and shown, and keeps the reserve within the
 * held amount. modify and the reserve methods first limit the amount to what is there, then update
 * the fields and only then announce the old and new values, so listeners read the new held and
 * available amounts. reserve lowers the available and the shown amount; useReserve later lowers
 * the held one, or cancelReserve gives the availability back.
 */
#include "content/player/inventory_item.h"

#include "engine/core/log.h"
#include "foundation/util/string_utils.h"

#include <algorithm>
#include <limits>

namespace brumvale {
namespace {

constexpr char kFlagMark = ':';

std::optional<std::string> FlagOf(std::string_view inventoryId) {
    const std::vector<std::string> parts = StringUtils::Split(inventoryId, kFlagMark);
    return parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
}

template <class Integer>
Integer Saturate(int64_t value) {
    using Limits = std::numeric_limits<Integer>;
    // Sums are made in 64 bits and clipped here: Saturate<int>(3000000000) is 2147483647 and
    // Saturate<uint32_t>(-1) is 0.
    return static_cast<Integer>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace

InventoryItem::InventoryItem(std::string_view inventoryId, uint32_t value)
    : id(inventoryId), libraryItemId(inventoryId.substr(0, inventoryId.find(kFlagMark))),
      flag(FlagOf(inventoryId)), _value(value), _visualValue(Saturate<int>(value)) {}

void InventoryItem::setValueOnLoad(uint32_t value) {
    if (_value != 0) {
        engine::LogError("Value already initialized by someone else");
    }
    _value = value;
    // Otherwise a smaller loaded value could leave more reserved than held, and qty() would wrap
    // round.
    _reserve = std::min(_reserve, value);
    _visualValue = Saturate<int>(value);
}

void InventoryItem::modify(int delta, bool updateVisual) {
    const uint32_t oldQty = qty();
    const uint32_t oldValue = _value;
    // The limit is the available amount, not the held one. With 10 held, 4 reserved and a delta of
    // -8, the delta becomes -6 and the 4 still held just cover the reserve.
    if (int64_t{oldQty} + delta < 0) {
        engine::LogError("Value for item {} cannot be negative", id);
        delta = static_cast<int>(-int64_t{oldQty});
    }
    const uint32_t newValue = Saturate<uint32_t>(int64_t{oldValue} + delta);
    _value = newValue;

    AnnounceAvailable(oldQty, qty());
    AnnounceHeld(oldValue, newValue);
    if (updateVisual) {
        finishModify(delta);
    }
}

void InventoryItem::finishModify(int delta) {
    const int oldValue = _visualValue;
    // The shown amount may be below zero for a time. From zero, modify(5, false), reserve(2) and
    // finishModify(5) show 0, -2 and 3, and 3 is what is available.
    const int newValue = Saturate<int>(int64_t{oldValue} + delta);
    _visualValue = newValue;
    dispatchEvent(InventoryEvent(InventoryEvent::VISUAL_VALUE_CHANGED, id, oldValue, newValue));
    OnVisualChanged(oldValue, newValue);
}

void InventoryItem::reserve(uint32_t amount) {
    const uint32_t oldQty = qty();
    if (amount == 0) {
        engine::LogError("Cannot reserve negative or zero value for item {}", id);
    } else if (amount > oldQty) {
        engine::LogError("Cannot reserve {} x {}", amount, id);
        amount = oldQty;
    }
    _reserve += amount;
    AnnounceAvailable(oldQty, qty());
    finishModify(Saturate<int>(-int64_t{amount}));
}

void InventoryItem::useReserve(uint32_t amount) {
    if (amount == 0) {
        engine::LogError("Cannot use negative or zero reserve for item {}", id);
    } else if (amount > _reserve) {
        engine::LogError("There is no reserved {} x {}", amount, id);
        amount = _reserve;
    }
    // Both fields fall by the same amount, so qty() does not change and only the held amount is
    // announced.
    _reserve -= amount;
    _value -= amount;
    AnnounceHeld(_value + amount, _value);
}

void InventoryItem::cancelReserve(uint32_t amount) {
    if (amount == 0) {
        engine::LogError("Cannot cancel negative or zero reserve for item {}", id);
    } else if (amount > _reserve) {
        engine::LogError("There is no reserved {} x {}. Cancel failed", amount, id);
        amount = _reserve;
    }
    _reserve -= amount;
    // qty() already includes the freed amount, so the old value is worked out backwards.
    AnnounceAvailable(qty() - amount, qty());
}

void InventoryItem::AnnounceAvailable(uint32_t oldValue, uint32_t newValue) {
    InventoryEvent event(InventoryEvent::VALUE_CHANGED, id, Saturate<int>(oldValue), Saturate<int>(newValue));
    dispatchEvent(event);
    OnChanged(event.oldValue, event.newValue);
}

void InventoryItem::AnnounceHeld(uint32_t oldValue, uint32_t newValue) {
    InventoryEvent event(InventoryEvent::REAL_VALUE_CHANGED, id, Saturate<int>(oldValue),
                         Saturate<int>(newValue));
    dispatchEvent(event);
    OnRealChanged(event.oldValue, event.newValue);
}

} // namespace brumvale
