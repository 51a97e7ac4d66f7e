/*
 * Keeps the granted discounts by catalogue id, reports when they end and leads the player to them.
 * addDiscount fills the map, onGameInitialized then picks the group that finishes first, and
 * update counts down to that finish, announces the group and picks the next. Discounts stay in the
 * map after they end, which is why getDiscount offers a check for personal ones. The remaining
 * methods choose a discount to present, either through its own window or by opening the shop or
 * the bank.
 */
#include "gameplay/boosts/discounts.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/rules/economy.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/events/vantrel_event.h"
#include "foundation/util/numbers.h"
#include "server/social/social_manager.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

int Now() {
    return static_cast<int>(SocialManager::Instance().SocialFixedUnixTime());
}

} // namespace

void Discounts::addDiscount(const std::string& id, const std::string& target, const std::string& data,
                            int start, int finish, int personalDuration) {
    const int now = Now();
    // Both ends count as running: with a period of 100 to 200, a time of 200 is still accepted and
    // 201 is not.
    if (now < start || finish < now) {
        return;
    }
    for (const DiscountVO& discount :
         rules::DiscountsOf({id, target, data, start, finish, personalDuration}, Library::instance(), now)) {
        _discounts.insert_or_assign(discount.item, std::make_shared<DiscountVO>(discount));
    }
    _hasItemDiscounts |= target == TARGET_ITEMS;
}

void Discounts::onGameInitialized() {
    // Add the discounts first, since the group to watch is picked here and then again only when a
    // group has ended.
    WatchNextFinish();
    _isInited = true;
}

void Discounts::WatchNextFinish() {
    _nextDiscounts = getNextDiscountsForFinish();
    if (!_nextDiscounts.empty()) {
        _nextDiscountsFinishTime = _nextDiscounts.front()->finish;
        _nextDiscountsFinishTimeLeft = _nextDiscountsFinishTime - Now();
    }
}

void Discounts::update() {
    // Zero also means that nothing is being watched: WatchNextFinish leaves it so when no finish
    // lies ahead.
    if (!_isInited || _nextDiscountsFinishTimeLeft <= 0) {
        return;
    }
    _nextDiscountsFinishTimeLeft = std::max(0, _nextDiscountsFinishTime - Now());
    if (_nextDiscountsFinishTimeLeft > 0) {
        return;
    }
    for (const auto& discount : _nextDiscounts) {
        VantrelEvent event(VantrelEvent::DISCOUNT_TIME_IS_OVER);
        event.discount = discount;
        VantrelDispatcher::dispatchEvent(event);
    }
    // With finishes of 500, 500 and 800, both of the first are announced at 500. A finish equal to
    // the present is skipped in the new search, so 800 comes next with 300 seconds left.
    WatchNextFinish();
}

const DiscountVO* Discounts::getDiscount(std::string_view id, bool checkPersonal) const {
    const auto discount = _discounts.GetOr(id);
    return discount && checkPersonal && rules::IsDiscountOver(*discount, Now()) ? nullptr : discount.get();
}

int Discounts::getTimeLeftForDiscount(const DiscountVO& discount) const {
    // Widening to 64 bits keeps the subtraction from overflowing; a finish in the past gives 0.
    return TruncateToInt(std::max(0.0f, static_cast<float>(std::int64_t{discount.finish} - Now())));
}

Discounts::List Discounts::getNextDiscountsForFinish() const {
    const int now = Now();
    List next;
    for (const auto& [item, discount] : _discounts) {
        if (discount->finish <= now) {
            continue;
        }
        // An earlier finish discards the group so far and an equal one joins it: 500, 300, 300
        // leaves the two with 300.
        if (next.empty() || discount->finish < next.front()->finish) {
            next = {discount};
        } else if (discount->finish == next.front()->finish) {
            next.push_back(discount);
        }
    }
    return next;
}

IDiscountWindow* Discounts::showNextDiscountWindow(bool oncePerDay) {
    for (const auto& [item, discount] : _discounts) {
        if (oncePerDay && !canShowNews(*discount)) {
            continue;
        }
        if (IDiscountWindow* window = VantrelGUI::instance().openDiscountsWindow(*discount)) {
            if (const auto analytics = Game::Facade::Analytics()) {
                analytics->OnDiscountWindowOpen();
            }
            _showedWindows[item] = true;
            return window;
        }
    }
    return nullptr;
}

bool Discounts::canShowNews(const DiscountVO& discount) const {
    return std::ranges::none_of(showedList, [&](const DiscountVO& shown) {
        // Both must match, so a discount already shown for one item still counts as new for
        // another.
        return shown.id == discount.id && shown.item == discount.item;
    });
}

void Discounts::saveShowNews(const DiscountVO& discount) {
    showedList.push_back(discount);
}

bool Discounts::showNextDiscountWindowCycle() {
    if (_discounts.empty()) {
        return false;
    }
    const std::string id = std::next(_discounts.begin(), static_cast<int>(_nextDiscountInfoIndex))->first;
    // Wraps round: three discounts give 0, 1, 2, 0. Entries are added or replaced but not removed,
    // so the index stays below the map's size.
    _nextDiscountInfoIndex = (_nextDiscountInfoIndex + 1) % _discounts.size();

    const LibraryItemPtr item = Library::instance().getItemById(id);
    if (item && item->shopData) {
        VantrelGUI::instance().openShopWindow(id, nullptr, true, false);
    } else if (item && (id == VantrelGlobals::RESOURCE_MONEY || id == VantrelGlobals::RESOURCE_COINS)) {
        VantrelGUI::instance().openBankWindow(false, id, false);
    }
    return true;
}

} // namespace brumvale
