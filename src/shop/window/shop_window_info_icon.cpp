/*
 * Builds and fills a picture with an amount beside it and a small note under the amount. Both
 * labels start hidden, and SetText and SetCount each settle the visibility of both, so either may
 * follow the other on an icon that is used again.
 */
#include "shop/window/shop_window_info_icon.h"

#include "engine/widgets/line_layout.h"
#include "foundation/util/string_utils.h"
#include "ui/kit/kit.h"

namespace brumvale {

void ShopWindowInfoIcon::Build() {
    using namespace kit;
    constexpr float kPictureSize = 50.0f;
    constexpr float kNoteSize = 16.0f;
    Element(node()).With<engine::Row>(4.0f).Add(
        ItemIcon({}, kPictureSize).Into(_icon),
        Column().Gap(0.0f).Add(Text({}, skin::Outlined(21)).Into(_text).Hidden(),
                               Text({}, skin::Plain(kNoteSize, skin::kFaintInk)).Into(_note).Hidden()));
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
    // A yield is "time\ncount": the count stands beside the picture like every other amount, and the time
    // goes under it in small type.
    std::string note;
    // Split at the last break: in "a\nb\n8" it is at 3, so the note becomes "a\nb" and the text
    // "8". The note has to be copied out before the erase, which removes it from the text.
    if (const std::size_t lineBreak = text.rfind('\n'); lineBreak != std::string::npos) {
        note = StringUtils::Trim(std::string_view(text).substr(0, lineBreak));
        text.erase(0, lineBreak + 1);
    }
    // Emptiness is tested before the string is moved away.
    _text->node().SetActive(!text.empty());
    _text->SetText(std::move(text));
    _note->node().SetActive(!note.empty());
    _note->SetText(std::move(note));
}

void ShopWindowInfoIcon::SetCount(int have, int required) {
    // A note left by an earlier SetText does not belong to a count.
    _note->node().SetActive(false);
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
