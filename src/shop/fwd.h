#pragma once

#include <memory>

namespace brumvale {

class IBillingProduct;
class IDiscountWindow;

using IBillingProductPtr = std::shared_ptr<IBillingProduct>;

} // namespace brumvale
