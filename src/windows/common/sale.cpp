/*
 * Looks up an item's discount and puts it on a sale label. The result of RunningDiscount can go
 * straight into ShowSale: null hides the label, and a value of 25 gives a second line of -25%.
 */
#include "windows/common/sale.h"

#include "content/texts/vantrel_texts.h"
#include "engine/scene/node.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "ui/widgets/marks.h"

namespace brumvale {

const DiscountVO* RunningDiscount(std::string_view itemId) {
    return GameController::Current().discounts().getDiscount(itemId, true);
}

void ShowSale(SaleLabel& label, const DiscountVO* discount) {
    label.node().SetActive(discount != nullptr);
    if (discount) {
        label.SetText(fmt::format("{}\n-{}%", VantrelTexts::TXT_SHOP_DISCONT, discount->value));
    }
}

} // namespace brumvale
