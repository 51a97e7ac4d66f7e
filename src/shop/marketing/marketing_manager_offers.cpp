/*
 * Picks the product or booster for each kind of shop offer and opens its window through
 * UserInterface. Player category and days in game choose the money offer, the missing coins choose
 * the coins offer, and chance chooses the booster. The billing offers look up their product first
 * and open nothing without one. The booster and promo pack offers return early once their own
 * session flag is set, while the money offer only records that it was shown.
 */
#include "shop/marketing/marketing_manager.h"

#include "content/catalogue/library.h"
#include "engine/core/random.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/storage/local_storage.h"
#include "foundation/time/time_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr int kBoosterTries = 10;

// The category goes out as its enum number, so reordering CustomerCategory would change what the
// reported numbers mean.
void ReportOfferShown(const IBillingProduct& product, MarketingManager::CustomerCategory category) {
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnOfferShown(product.Id(), static_cast<int>(category));
    }
}

} // namespace

int MarketingManager::GetProductIndex() const {
    const int days = DaysInGame;
    const bool secondOrThirdDay = days == 2 || days == 3;
    switch (PlayerCategory) {
    case CustomerCategory::NEW_PLAYER:
        return secondOrThirdDay ? 1 : 0;
    case CustomerCategory::NON_PAYER:
        if (days <= 1) {
            return 0;
        }
        // Days 2 and 3 give 1, days 4 to 7 give 2 and later days give 4, so OfferProducts needs at
        // least five entries.
        if (secondOrThirdDay) {
            return 1;
        }
        // "offer_400" is left out on purpose: it comes between two steps of the ladder.
        return days <= 7 ? 2 : 4;
    // With five products the factor is 4, so a draw of 0.6 gives 2.4, which the cast cuts to index
    // 2.
    case CustomerCategory::PAYER:
        // Any but the largest, which only a draw of exactly 1 reaches.
        return static_cast<int>(engine::RandomValue() * static_cast<float>(OfferProducts.size() - 1));
    }
    return 0;
}

// Counts the ascending bounds that the deficit has reached. The test is strict: 499 gives 0, 500
// gives 1, and 15000 or more gives 5, so CoinOfferProducts needs six entries.
int MarketingManager::GetCoinsProductIndex(int deficit) {
    constexpr int kUpperBounds[] = {500, 1000, 4000, 7000, 15000};
    int index = 0;
    for (const int bound : kUpperBounds) {
        if (deficit < bound) {
            return index;
        }
        ++index;
    }
    return index;
}

void MarketingManager::ShowMoneyOffer() {
    const IBillingProductPtr product =
        BillingProxy::Instance().GetProduct(OfferProducts[static_cast<std::size_t>(GetProductIndex())]);
    if (!product) {
        return;
    }
    UserInterface::Instance().ShowMoneyOfferWindow(product);
    ReportOfferShown(*product, PlayerCategory);
    OfferShownInThisSession = true;
    LocalStorage::SetString(kTimeOfferShownKey, std::to_string(TimeManager::Instance().UnixTimeRound()));
}

void MarketingManager::ShowCoinsOffer(int deficit) {
    const std::string_view id = CoinOfferProducts[static_cast<std::size_t>(GetCoinsProductIndex(deficit))];
    const IBillingProductPtr product = BillingProxy::Instance().GetProduct(id);
    if (!product) {
        return;
    }
    // Closing waits for the product check, so a missing product leaves the open windows alone.
    WindowsManager::Instance().CloseAllWindows();
    UserInterface::Instance().ShowCoinsOfferWindow(product);
}

void MarketingManager::ShowBoosterOffer() {
    if (BoosterOfferShownInThisSession) {
        return;
    }
    const BoostManager& boosts = GameController::Current().boostManager();
    // Draws can repeat, so ten tries may miss a booster that is not running.
    for (int attempt = 0; attempt < kBoosterTries; ++attempt) {
        const int pick = engine::RandomRange(0, static_cast<int>(OfferedBoosters.size()));
        const std::string_view id = OfferedBoosters[static_cast<std::size_t>(pick)];
        const LibraryItemPtr booster = Library::instance().getItemById(id);
        if (booster && boosts.getBoosterTimeLeft(id) <= 0) {
            UserInterface::Instance().ShowBoosterOfferWindow(booster);
            break;
        }
    }
    // It counts even when every booster was running and nothing opened.
    BoosterOfferShownInThisSession = true;
}

void MarketingManager::ShowPromoPackOffer() {
    if (PromoPackOfferShownInThisSession) {
        return;
    }
    const IBillingProductPtr product = BillingProxy::Instance().GetProduct(PromoPackProduct);
    if (!product) {
        return;
    }
    UserInterface::Instance().ShowPromoPackOfferWindow(product);
    ReportOfferShown(*product, PlayerCategory);
    // Set only once the window has been asked for, so a missing product leaves the offer open to
    // another try.
    PromoPackOfferShownInThisSession = true;
}

} // namespace brumvale
