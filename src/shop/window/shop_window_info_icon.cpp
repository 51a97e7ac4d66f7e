#include "shop/window/shop_window_info_icon.h"

#include "engine/widgets/line_layout.h"
#include "ui/kit/kit.h"

namespace brumvale {

void ShopWindowInfoIcon::Build() {
    using namespace kit;
    constexpr float kPictureSize = 50.0f;
    Element(node()).With<engine::Row>(4.0f).Add(ItemIcon({}, kPictureSize).Into(_icon),
                                                Text({}, skin::Outlined(21)).Into(_text).Hidden());
}

void ShopWindowInfoIcon::Reset() {
    SetText({});
    _icon->Initialize();
}

void ShopWindowInfoIcon::SetResourceId(std::string_view resourceId) {
    _icon->LoadByResourceId(resourceId);
}

void ShopWindowInfoIcon::SetLibraryItem(const LibraryItemPtr& item) {
    _icon->Load(item);
}

void ShopWindowInfoIcon::LoadSprite(const engine::SpritePtr& sprite, bool nativeSize) {
    _icon->Load(sprite, nativeSize);
}

void ShopWindowInfoIcon::SetText(std::string text) {
    _text->node().SetActive(!text.empty());
    _text->SetText(std::move(text));
}

void ShopWindowInfoIcon::SetCount(int have, int required) {
    _text->node().SetActive(true);
    TextColorSetter::SetRequiredCount(*_text, have, required);
}

void ShopWindowInfoIcon::SetTextColor(engine::Color color) {
    _text->SetColor(color);
}

void ShopWindowInfoIcon::SetIconEnabled(bool enabled) {
    constexpr engine::Color kSilhouette = engine::Color::Hex(0x000000, 0.3f);
    _icon->SetColor(enabled ? skin::kWhite : kSilhouette);
}

} // namespace brumvale
