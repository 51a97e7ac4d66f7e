#pragma once

#include "content/static_id.h"
#include "engine/core/signal.h"
#include "foundation/events/event_dispatcher.h"

#include <cstdint>
#include <optional>

namespace brumvale {

/// Announces that one of the three amounts of an inventory entry has changed.
class InventoryEvent : public FEvent {
public:
    /// The available, the held and the shown amount.
    static constexpr StaticId VALUE_CHANGED = "valueChanged";
    static constexpr StaticId REAL_VALUE_CHANGED = "realValueChanged";
    static constexpr StaticId VISUAL_VALUE_CHANGED = "visualValueChanged";

    InventoryEvent(std::string_view type, std::string_view inventoryId, int from, int to)
        : FEvent(type), itemId(inventoryId), oldValue(from), newValue(to) {}

    std::unique_ptr<FEvent> clone() const override { return CloneOf(*this); }

    /// With its flag, if it has one.
    std::string itemId;
    int oldValue;
    int newValue;
};

/// What the player has of one item, as three amounts: held, available (held less reserved) and shown, which
/// lags behind while rewards fly to the HUD. Taking more than there is logs an error and takes what there is.
class InventoryItem : public EventDispatcher {
public:
    /// The flag of an object that was put away already built.
    static constexpr StaticId kFinishedFlag = "finished";
    static constexpr int kUnsortedPosition = 9999;

    InventoryItem(std::string_view inventoryId, uint32_t value);

    /// A catalogue id, optionally followed by ":" and a flag.
    const std::string id;
    const std::string libraryItemId;
    const std::optional<std::string> flag;
    bool hidden = false;
    int tabMisc = kUnsortedPosition;

    /// The old and the new available, held and shown amount. Each follows the matching InventoryEvent.
    engine::Signal<int, int> Changed;
    engine::Signal<int, int> RealChanged;
    engine::Signal<int, int> VisualChanged;

    uint32_t value() const { return _value; }
    uint32_t qty() const { return _value - _reserve; }
    int visualQty() const { return _visualValue; }

    /// Sets the held and the shown amount without announcing it.
    void setValueOnLoad(uint32_t value);
    /// Without `updateVisual` the shown amount waits for a finishModify of the same delta.
    void modify(int delta, bool updateVisual);
    void finishModify(int delta);

    /// Sets an amount aside: it is no longer available or shown, but still held.
    void reserve(uint32_t amount);
    void useReserve(uint32_t amount);
    /// Makes it available again. The shown amount stays as it is.
    void cancelReserve(uint32_t amount);

protected:
    virtual void OnChanged(int oldValue, int newValue) { Changed.Emit(oldValue, newValue); }
    virtual void OnRealChanged(int oldValue, int newValue) { RealChanged.Emit(oldValue, newValue); }
    virtual void OnVisualChanged(int oldValue, int newValue) { VisualChanged.Emit(oldValue, newValue); }

private:
    void AnnounceAvailable(uint32_t oldValue, uint32_t newValue);
    void AnnounceHeld(uint32_t oldValue, uint32_t newValue);

    uint32_t _value;
    /// Never more than `_value`.
    uint32_t _reserve = 0;
    int _visualValue;
};

/// The order of the inventory: by shop position, then by catalogue id.
struct InventoryItemComp {
    bool operator()(const InventoryItem* a, const InventoryItem* b) const {
        return a->tabMisc != b->tabMisc ? a->tabMisc < b->tabMisc : a->libraryItemId < b->libraryItemId;
    }
};

} // namespace brumvale
