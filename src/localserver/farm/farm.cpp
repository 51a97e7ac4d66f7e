/*
 * Applies single changes to an account's stored records and works out what they cost. Giving,
 * taking and burning all go through Change, which keeps a held count within an int; Take checks
 * the stock first, and Give may merge oil containers afterwards. Shop and land prices come from
 * the game content and are lowered by DiscountOn, which depends on the "loaded_at" note that Load
 * writes. Farm keeps no copy of the goods or objects, so a later step sees what an earlier one
 * stored.
 */
#include "localserver/farm/farm.h"

#include "content/globals/game_constants.h"
#include "content/rules/balance.h"
#include "content/rules/economy.h"
#include "foundation/util/string_utils.h"
#include "localserver/api/packet.h"

#include <algorithm>
#include <limits>

namespace brumvale::localserver {

using Ids = GameConstants;

// Section reads _database and _account, so both must stay declared ahead of the private Records in
// the class: members are initialised in the order of declaration, not of this list.
Farm::Farm(Database& database, AccountId account, const GameContent& content)
    : profile(database, account, "profile"), vehicles(database, account, "vehicles"),
      pendingBonuses(database, account, "pendingbonuses"), missions(database, account, "missions"),
      friendsActions(database, account, "friendsactions"), _database(database), _account(account),
      _content(content), _inventory(Section("inventory")), _objects(Section("objects")),
      _freeOil(Section("free_oil")), _notes(Section("notes")) {}

LibraryItemPtr Farm::Item(std::string_view id) const {
    LibraryItemPtr item = _content.library.getItemById(id);
    if (!item) {
        throw Refusal("unknown_item");
    }
    return item;
}

StoredObject Farm::Object(std::uint32_t id) const {
    const std::optional<std::string> line = _objects.Find(std::to_string(id));
    if (!line) {
        throw Refusal("unknown_object");
    }
    return StoredObject::Parse(id, *line, _content.library);
}

bool Farm::HasObject(std::uint32_t id) const {
    return _objects.Find(std::to_string(id)).has_value();
}

int Farm::PlacedOfChain(std::string_view itemId) const {
    const LibraryItemPtr first = _content.library.getMostParentObject(itemId);
    if (!first) {
        return 0;
    }
    std::vector<std::string> chain;
    // The chain is walked from its first level, so an id of any level gives the same count.
    for (const LibraryItemPtr& level : first->ThisAndLaterLevels()) {
        chain.push_back(level->id);
    }
    const std::vector<Database::Row> objects = _objects.All();
    return static_cast<int>(std::ranges::count_if(objects, [&](const Database::Row& row) {
        // The text before the first '|' of a stored line is the object's item id.
        return std::ranges::find(chain, StringUtils::Split(row.at(1), '|').front()) != chain.end();
    }));
}

void Farm::AddObject(const StoredObject& object) {
    // SaveObject overwrites without asking, so a new object has to be checked here or it would
    // replace the one under its id.
    if (_objects.Find(std::to_string(object.id))) {
        throw Refusal("object_id_taken");
    }
    SaveObject(object);
}

void Farm::SaveObject(const StoredObject& object) {
    _objects.Set(std::to_string(object.id), object.Line());
}

void Farm::RemoveObject(const StoredObject& object) {
    _objects.Remove(std::to_string(object.id));
}

int Farm::Held(std::string_view itemId) const {
    return static_cast<int>(_inventory.Number(itemId));
}

void Farm::Change(std::string_view itemId, std::int64_t delta) {
    // The sum is made in 64 bits and then clamped, so Held can cast it back to int without loss.
    // Holding 3 with a delta of -5 ends at 0, and the row is removed instead of storing a zero.
    const auto count = std::clamp<std::int64_t>(Held(itemId) + delta, 0, std::numeric_limits<int>::max());
    if (count > 0) {
        _inventory.Set(itemId, count);
    } else {
        _inventory.Remove(itemId);
    }
}

void Farm::Give(std::string_view itemId, std::int64_t count) {
    Change(itemId, count);
    // The merge is handed Change and not Give, so the containers that it adds do not set off
    // another merge.
    if (itemId == Ids::RESOURCE_OIL_CANISTER || itemId == Ids::RESOURCE_OIL_BARREL) {
        // The client merges them without a packet.
        rules::MergeOilContainers(_content.library, std::bind_front(&Farm::Held, this),
                                  std::bind_front(&Farm::Change, this));
    }
}

void Farm::Give(const PriceList& goods) {
    for (const PriceVO& entry : goods) {
        Give(entry.item, entry.cnt);
    }
}

void Farm::Earn(const PriceList& reward) {
    Give(reward);
    for (const PriceVO& entry : reward) {
        if (entry.item == Ids::RESOURCE_COINS) {
            _notes.Add("earnings_today", entry.cnt);
        }
    }
}

void Farm::Take(std::string_view itemId, std::int64_t count) {
    // Change would quietly stop at 0, so a shortage has to be caught before it.
    if (Held(itemId) < count) {
        throw Refusal("not_enough_" + std::string(itemId));
    }
    Change(itemId, -count);
}

void Farm::Take(const PriceList& price) {
    for (const PriceVO& entry : price) {
        Take(entry.item, entry.cnt);
    }
}

void Farm::BurnOil(int count, std::int64_t time) {
    const std::int64_t freeFrom = _freeOil.Number("start_time");
    // The free period includes its first second but not its end: a start of 1000 and a duration of
    // 60 cover 1000 to 1059.
    if (time < freeFrom || time >= freeFrom + _freeOil.Number("duration")) {
        // A harvest that began while oil was free may end after it, with less in the tank than it costs:
        // the client then takes what is left, and so does this.
        Change(Ids::RESOURCE_OIL, -std::min(count, Held(Ids::RESOURCE_OIL)));
    }
}

std::optional<int> Farm::DiscountOn(std::string_view key, std::int64_t time, int clockLag) const {
    // The client knows the discounts that were running when it loaded; of two for one key, the later.
    const auto loadedAt = static_cast<int>(_notes.Number("loaded_at") - clockLag);
    // The loops run on after a match, so the last matching discount in the stored order wins.
    std::optional<DiscountVO> discount;
    for (const std::string& entry : StringUtils::Split(profile.Find("discounts").value_or(""), ';')) {
        // The try is inside the loop, so a damaged entry costs only itself and the entries after
        // it are still read.
        try {
            for (const auto& offer : rules::ParseDiscountOffers(entry)) {
                for (const DiscountVO& each : rules::DiscountsOf(offer, _content.library, loadedAt)) {
                    if (each.item == key) {
                        discount = each;
                    }
                }
            }
        } catch (const std::logic_error&) {
            // The client leaves a damaged offer out, and so prices without it.
        }
    }
    // Offers were picked by the load time, but expiry is judged by the time of the purchase. Both
    // have the lag subtracted: with a lag of 10, a load at 1000 counts as 990.
    if (!discount || rules::IsDiscountOver(*discount, static_cast<int>(time - clockLag))) {
        return std::nullopt;
    }
    return discount->value;
}

void Farm::PayFor(const LibraryItem& item, std::int64_t time, int clockLag) {
    if (!item.shopData) {
        throw Refusal("not_for_sale");
    }
    // The discount is looked up once by the item's id and lowers each entry of its price alike.
    const std::optional<int> discount = DiscountOn(item.id, time, clockLag);
    for (const PriceVO& entry : item.shopData->price) {
        Take(entry.item, discount ? rules::DiscountedCount(entry.cnt, *discount) : entry.cnt);
    }
}

int Farm::LandPrice(std::string_view currency, std::int64_t time, int clockLag) const {
    const BalanceTables& balance = _content.balance;
    // Prices are numbered by the sector to be opened: with 3 opened, this asks for the price of
    // the 4th.
    const int extension = Held(Ids::RESOURCE_OPENED_TERRITORY) + 1;
    const int price = rules::ExtensionPrice(currency == Ids::RESOURCE_COINS ? balance.ExtensionPricesCoins
                                                                            : balance.ExtensionPricesMoney,
                                            extension);
    const std::optional<int> discount = DiscountOn(Ids::RESOURCE_EXTENSION, time, clockLag);
    return discount ? rules::DiscountedExtensionPrice(price, *discount) : price;
}

void Farm::StartBooster(const LibraryItem& booster, std::int64_t time) {
    // The profile holds each booster's finish time under its id; one that still runs is extended.
    const std::int64_t finish = std::max(time, profile.Number(booster.id)) + booster.useData->duration;
    profile.Set(booster.id, std::min<std::int64_t>(finish, std::numeric_limits<int>::max()));
}

std::uint32_t Farm::CoinMultiplier(std::int64_t time) const {
    // Two boosters running together still give 2, not 4, and a booster no longer counts in the
    // very second of its finish.
    const bool boosted =
        profile.Number(Ids::BOOST_PROFIT_X2) > time || profile.Number(Ids::BOOST_PROFIT_X2_30MIN) > time;
    return boosted ? 2 : 1;
}

} // namespace brumvale::localserver
