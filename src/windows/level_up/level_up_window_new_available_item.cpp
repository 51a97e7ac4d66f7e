#include "windows/level_up/level_up_window_new_available_item.h"

#include "content/catalogue/library_item.h"
#include "ui/kit/kit.h"
#include "windows/level_up/new_level_icons_offsets.h"

namespace brumvale {
namespace {

constexpr float kCardWidth = 164.0f;
constexpr int kWaterFrame = 2;
constexpr engine::Color kWater = engine::Color::Hex(0xA8D8FF);

} // namespace

LevelUpWindowNewAvailableItem& LevelUpWindowNewAvailableItem::Create() {
    using namespace kit;
    const Element card = Card().Width(kCardWidth).Pad({8, 10, 8, 10}).Gap(2);
    auto& entry = card.node().Add<LevelUpWindowNewAvailableItem>();
    card.Add(Row(Disc(ShopPicture(108, 96).Into(entry._assetIcon), 108).Into(entry._ground)),
             Paragraph({}, kCardWidth, skin::Plain(18)).Height(52).Into(entry._text));
    return entry;
}

void LevelUpWindowNewAvailableItem::Initialize(const LibraryItemPtr& libraryItem) {
    _libraryItem = libraryItem;
    node().SetName(libraryItem->id);
    InitializeIcon();
    _text->SetText(libraryItem->title);
}

void LevelUpWindowNewAvailableItem::InitializeIcon() {
    const auto* row = NewLevelIconsOffsets::Instance().GetOffsetForId(_libraryItem->id);
    _assetIcon->SetOffset(row ? row->offset : engine::Vec2(0.0f));
    _assetIcon->SetScale(row ? row->scale : engine::Vec2(1.0f));
    const bool afloat = _libraryItem->fieldData && _libraryItem->fieldBackFrame() == kWaterFrame;
    _ground->SetColor(afloat ? kWater : skin::kWhite);
    _assetIcon->Load(_libraryItem);
}

} // namespace brumvale
