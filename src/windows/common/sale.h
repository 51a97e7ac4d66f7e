#pragma once

#include <string>

namespace brumvale {

class SaleLabel;
struct DiscountVO;

/// The item's discount while it runs for this player, else null.
const DiscountVO* RunningDiscount(std::string_view itemId);
/// Shows the percentage on the label, or hides the label for null.
void ShowSale(SaleLabel& label, const DiscountVO* discount);

} // namespace brumvale
