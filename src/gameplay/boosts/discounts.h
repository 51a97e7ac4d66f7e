#pragma once

#include "content/records/value_records.h"
#include "foundation/util/ordered_map.h"

#include <memory>

namespace brumvale {

/// What the discounts open to announce one of them.
class IDiscountWindow {
public:
    virtual ~IDiscountWindow() = default;
};

/// The discounts that the server has granted for this game session, by the catalogue id they apply to. Their
/// times are on the social network's clock.
class Discounts {
public:
    static constexpr const char* TARGET_MONEY = "money";
    static constexpr const char* TARGET_COINS = "coins";
    static constexpr const char* TARGET_ITEMS = "items";
    static constexpr const char* TARGET_EXTENSIONS = "extensions";

    using List = std::vector<std::shared_ptr<DiscountVO>>;

    /// Ignores one that is not running now. Throws on malformed data.
    void addDiscount(const std::string& id, const std::string& target, const std::string& data, int start,
                     int finish, int personalDuration);
    void onGameInitialized();
    /// Announces on the bus each discount whose period ends.
    void update();

    /// Null without one. With `checkPersonal`, a personal discount is gone once its period has ended.
    const DiscountVO* getDiscount(std::string_view id, bool checkPersonal) const;
    int getTimeLeftForDiscount(const DiscountVO& discount) const;
    /// Those that end next, all in the same second.
    List getNextDiscountsForFinish() const;
    bool isAnyDiscountsActive() const { return !_discounts.empty(); }
    bool isInited() const { return _isInited; }
    bool hasItemDiscounts() const { return _hasItemDiscounts; }

    /// Opens the window of the first discount that has one; null when none does.
    IDiscountWindow* showNextDiscountWindow(bool oncePerDay);
    bool canShowNews(const DiscountVO& discount) const;
    void saveShowNews(const DiscountVO& discount);
    /// Each call leads to where the next discount is on offer. False when there is no discount.
    bool showNextDiscountWindowCycle();

private:
    void WatchNextFinish();

    OrderedMap<std::string, std::shared_ptr<DiscountVO>> _discounts;
    OrderedMap<std::string, bool> _showedWindows;
    std::vector<DiscountVO> showedList;
    size_t _nextDiscountInfoIndex = 0;
    List _nextDiscounts;
    int _nextDiscountsFinishTime = 0;
    int _nextDiscountsFinishTimeLeft = 0;
    bool _isInited = false;
    bool _hasItemDiscounts = false;
};

} // namespace brumvale
