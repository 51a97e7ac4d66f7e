/*
 * Draws one warehouse entry as a clickable card. Build lays out the picture, the stock text and a
 * turning gear, SetData binds an entry and fills them in, and OnFrame keeps the gear in step with
 * the booster's remaining time. A click goes out through Callback, so the card itself decides
 * nothing about it.
 */
#include "windows/inventory/inventory_window_item.h"

#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/player/player_self.h"
#include "engine/animation/animator.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "ui/kit/kit.h"

namespace brumvale {

void InventoryWindowItem::Build() {
    using namespace kit;
    using namespace engine::anim;
    constexpr float kGearTurnSeconds = 3.0f;
    const Element gear = Icon("hud/settings", 40).Named("Gear").Into(_boosterGear);
    // Being outside the card's layout, the gear sits over the corner and takes no room from the
    // picture and the quantity.
    gear.widget().SetIgnoreLayout().SetAnchor(anchor::kTopRight).SetOffset({-22, -22});
    Animate(gear.node(), {State("Turn", Rotate({{0, 0}, {kGearTurnSeconds, -360}})).Loop().Initial()});
    MountRow(node(),
             Card(ItemIcon({}, 74).Into(_image), Text({}, skin::Outlined(21)).Into(_quantity), gear.Hidden())
                 .Pad({9, 8, 9, 10})
                 .Gap(0)
                 .AlignItems(Align::Center));
    Element(node()).Size(kSize).OnClick({this, &InventoryWindowItem::OnClick});
}

void InventoryWindowItem::SetData(InventoryItem& entry) {
    _inventoryItem = entry;
    _isBooster = BoostManager::checkItemIsBooster(entry.libraryItemId);
    const LibraryItemPtr item = Library::instance().getItemById(entry.libraryItemId);
    _image->Load(item);

    std::string quantity = std::to_string(entry.qty());
    if (item && item->modifierData && item->modifierData->warehouseCapacity != 0) {
        const int capacity = GameController::Current().playerSelf().warehouseCapacityWithMultiplier();
        // The item's figure is negative when it takes up space, hence the sign change. With a
        // capacity of 500 and a figure of -3 this appends "/166", as integer division drops the
        // remainder. The zero test above keeps the division valid.
        quantity += fmt::format("/{}", capacity / -item->modifierData->warehouseCapacity);
    }
    _quantity->SetText(std::move(quantity));
    // Sets the gear for the new entry at once, not a frame later.
    OnFrame();
}

InventoryItem* InventoryWindowItem::GetInventoryItem() const {
    return _inventoryItem.get();
}

void InventoryWindowItem::OnFrame() {
    const GameController* game = GameController::instance();
    _boosterGear->SetActive(_isBooster && game && _inventoryItem &&
                            game->boostManager().getBoosterTimeLeft(_inventoryItem->libraryItemId) > 0);
}

void InventoryWindowItem::OnClick() {
    if (Callback) {
        Callback(*this);
    }
}

} // namespace brumvale
