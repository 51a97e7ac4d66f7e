/*
 * Lets headers name these shop types and share billing products without including their
 * definitions.
 */
#pragma once

#include <memory>

namespace brumvale {

class AdsManager;
class BillingProxy;
class FreeOilManager;
class IBillingProduct;
class IDiscountWindow;
class MarketingManager;
class SafeHudElement;
class SafeManager;

using IBillingProductPtr = std::shared_ptr<IBillingProduct>;

} // namespace brumvale
