/*
 * Builds a fixed-width card with an item stage above a caption, and fills it from one library
 * item. Create makes the node tree and its handles; Initialize has to follow, since it supplies
 * the node's name, picture and title.
 */
#include "windows/level_up/level_up_window_new_available_item.h"

#include "content/catalogue/library_item.h"
#include "shop/window/item_stage.h"
#include "shop/window/shop_icons_offsets.h"
#include "ui/kit/kit.h"

namespace brumvale {
LevelUpWindowNewAvailableItem& LevelUpWindowNewAvailableItem::Create() {
    using namespace kit;
    const Element card = Card().Width(kWidth).Pad(8).Gap(2);
    auto& entry = card.node().Add<LevelUpWindowNewAvailableItem>();
    card.Add(ItemStage::Create().Into(entry._stage),
             Paragraph({}, kWidth, skin::Plain(18)).Height(52).Into(entry._text));
    return entry;
}

void LevelUpWindowNewAvailableItem::Initialize(const LibraryItemPtr& libraryItem) {
    // Stored first, because InitializeIcon reads the item from this member.
    _libraryItem = libraryItem;
    node().SetName(libraryItem->id);
    InitializeIcon();
    _text->SetText(libraryItem->title);
}

void LevelUpWindowNewAvailableItem::InitializeIcon() {
    const auto* row = NewLevelIconsOffsets::Instance().GetOffsetForId(_libraryItem->id);
    // Without a row the picture keeps its fitted place and size: offset 0, scale 1.
    _stage->Show(_libraryItem, row ? row->offset : engine::Vec2(0.0f), row ? row->scale : engine::Vec2(1.0f));
}

} // namespace brumvale
