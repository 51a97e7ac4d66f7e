/*
 * Lays out a card that offers an amount of some good and shows how many the player holds.
 * BuildCard fills the label handles through which ShowAmount and ShowHeld write, so it has to run
 * before them. The title and the large icon stay blank until the derived card sets them.
 */
#include "windows/common/pack_card.h"

#include "content/texts/vantrel_texts.h"
#include "engine/widgets/line_layout.h"
#include "ui/kit/kit.h"

namespace brumvale {

void PackCard::BuildCard(std::string_view unitItemId, kit::Element buttons) {
    using namespace kit;
    constexpr float kWidth = 226.0f;
    Element(node())
        .With<engine::Column>(8.0f)
        .Frame(skin::kCard)
        .Pad({14, 14, 14, 16})
        .Width(kWidth)
        .Add(
            Heading().Into(_titleText), Row(Disc(ItemIcon({}, 112).Into(_assetIcon), 148)),
            Row(ItemIcon(unitItemId, 44), Text({}, skin::Outlined(34)).Into(_countText)).Gap(skin::kSmallGap),
            Caption().Into(_inventoryCountText), buttons);
}

void PackCard::ShowAmount(int amount) {
    _countText->SetText(fmt::format("+{}", amount));
}

void PackCard::ShowHeld(int held) {
    _inventoryCountText->SetText(FillText(VantrelTexts::Get("TXT_PACKS_HELD"), held));
}

} // namespace brumvale
