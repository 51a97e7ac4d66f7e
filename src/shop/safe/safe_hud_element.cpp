/*
 * Builds the safe's picture with a pill showing the amount on its lower edge, and keeps handles to
 * both, so Build must run before the other two methods.
 */
#include "shop/safe/safe_hud_element.h"

#include "content/globals/vantrel_globals.h"
#include "ui/hud/hud_kit.h"
#include "ui/kit/kit.h"
#include "ui/widgets/price_sprite.h"

namespace brumvale {
namespace {

constexpr float kIconSize = 74.0f;
constexpr float kAmountIconSize = 24.0f;

} // namespace

void SafeHudElement::Build() {
    using namespace kit;
    const Element icon = Icon("hud/safe", kIconSize).Named("Safe");
    Element(node())
        .Add(Layers(icon.Into(_bonusTarget),
                    Pill(PriceTag(kAmountIconSize).Named("Amount").Into(_priceElement))
                        .Pin(anchor::kBottom, {0, -6})))
        .PassPointer();
}

void SafeHudElement::SetSafeValue(int amount) {
    // The amount is raised to 0 before the cast, because a negative number would wrap in an
    // unsigned type: -3 shows as 0, not as 4294967293.
    _priceElement->Initialize(
        {VantrelGlobals::RESOURCE_MONEY, static_cast<std::uint32_t>(std::max(0, amount))},
        /*showXSign=*/false);
}

engine::Node& SafeHudElement::GetBonusTarget() {
    return *_bonusTarget;
}

} // namespace brumvale
