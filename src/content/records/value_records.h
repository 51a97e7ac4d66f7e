#pragma once

// Plain records that the managers of higher floors fill and read. None checks its arguments.

#include "content/records/price_vo.h"

#include <any>
#include <optional>
#include <utility>

namespace brumvale {

/// One running booster of the player.
struct BoosterVO {
    std::string id;
    /// Unix seconds.
    double finishTime = 0;
    /// As of the last update; negative once it is over.
    double timeLeft = 0;

    void update(double now) { timeLeft = finishTime - now; }
    void destroy() { id.clear(); }
};

/// A time-limited discount from the server.
struct DiscountVO {
    std::string id;
    /// A currency, "item_extension" or the catalogue id of a shop item.
    std::string item;
    /// Percent.
    int value = 0;
    int start = 0;
    int finish = 0;
    /// Seconds of a personal window; 0 or less when the discount is for everybody.
    int personalDuration = 0;
    int timeLeft = 0;

    std::string toString() const;
};

/// An extra bonus attached to a field object.
struct AdditionalBonusVO {
    static constexpr StaticId TYPE_BONUS_FOR_FRIEND = "bonus_for_friend";
    static constexpr StaticId TYPE_BONUS_FOR_BEAUTY = "bonus_for_beauty";
    static constexpr int STATE_BONUS_READY_FOR_COLLECT = 1020;
    static constexpr int STATE_BONUS_COLLECT = 1021;
    static constexpr int STATE_BONUS_NONE = 1022;

    std::string type;
    std::any parametrs;
};

/// One social notification from the server.
struct NotificationVO {
    /// One of NotificationType.
    std::string notificationType;
    std::string userId;
    double unixTime = 0;
    std::string itemId;
    PriceList bonus;
};

/// A friend's visit to one of the player's objects.
struct FriendsAction {
    std::string objId;
    std::string userId;
    uint32_t time = 0;
};

/// A completed purchase of currency.
struct PaymentVO {
    std::string itemId;
    int optionIndex = 0;
    uint32_t discountPercents = 0;
    bool firstPayment = false;
    /// The product's base amount, and the amount credited.
    uint32_t based = 0;
    uint32_t total = 0;
    std::optional<uint32_t> coupons = 0;
    std::optional<PriceVO> gift;
};

/// A purchase whose product has a page of its own.
struct PaymentFacebookVO : PaymentVO {
    std::string ogUrl;
};

/// A bonus that waits for the player until it is taken.
struct PendingBonusVO {
    std::string id;
    /// One of PendingBonusTypes.
    std::string type;
    /// The user who granted it; may be empty.
    std::string from;
    uint32_t time = 0;
    PriceList listOfBonuses;

    /// Reads "id|type|from|time|item;count;...", with or without its JSON quotes. Throws when malformed.
    explicit PendingBonusVO(std::string_view text);
};

} // namespace brumvale
