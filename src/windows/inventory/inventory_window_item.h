#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

namespace brumvale {

class AssetIcon;
class InventoryItem;

/// One entry of the warehouse: its picture and its stock, against the limit where it has one.
class InventoryWindowItem : public engine::Component {
public:
    static constexpr float kSize = 120.0f;

    void Build();
    void SetData(InventoryItem& entry);
    /// Null before SetData, and once the session is over.
    InventoryItem* GetInventoryItem() const;
    bool isBooster() const { return _isBooster; }

    void OnFrame() override;

    engine::Delegate<InventoryWindowItem&> Callback;

private:
    void OnClick();

    engine::Handle<AssetIcon> _image;
    engine::Handle<engine::Node> _boosterGear;
    engine::Handle<engine::Label> _quantity;
    engine::Handle<InventoryItem> _inventoryItem;
    bool _isBooster = false;
};

} // namespace brumvale
