#pragma once

#include "localserver/farm/stored_object.h"
#include "localserver/game_content.h"
#include "localserver/storage/records.h"

namespace brumvale::localserver {

/// One account's saved progress, read and written in place, with the rules that many methods share. It
/// applies what the client has done already, which the client does only when the player can pay for it: so
/// anything that is taken must be held, and a packet that asks for more is refused whole. Only fuel that is
/// burnt stops at an empty tank, as the client's does.
class Farm {
public:
    Farm(Database& database, AccountId account, const GameContent& content);

    /// Throws, saying what is wrong, when a starting farm would found a farm that the client cannot read.
    static void CheckStartingFarm(const Json& farm);
    /// Fills a new account from the starting farm.
    void Found();
    /// The "load" reply. Loading is also when a new day begins for the player.
    Json Load(std::int64_t now);
    /// What a visiting friend is shown: the "objects" and the "inventory". Reading it changes nothing.
    Json ShownToFriend() const;
    /// The midnight that ends the day of `now`, by the machine's own time zone, which is the player's.
    static std::int64_t DayEnd(std::int64_t now);

    const GameContent& content() const { return _content; }
    /// Throws a Refusal for an unknown id.
    LibraryItemPtr Item(std::string_view id) const;

    /// Throws a Refusal for an unknown id.
    StoredObject Object(std::uint32_t id) const;
    bool HasObject(std::uint32_t id) const;
    /// How many objects on the field are of the item or of another level of its chain.
    int PlacedOfChain(std::string_view itemId) const;
    /// Throws a Refusal when the id is taken.
    void AddObject(const StoredObject& object);
    void SaveObject(const StoredObject& object);
    void RemoveObject(const StoredObject& object);

    int Held(std::string_view itemId) const;
    void Give(std::string_view itemId, std::int64_t count);
    void Give(const PriceList& goods);
    /// Gives, and counts the coins towards today's earnings.
    void Earn(const PriceList& reward);
    /// Throws a Refusal, naming the item, when fewer are held.
    void Take(std::string_view itemId, std::int64_t count);
    void Take(const PriceList& price);
    /// Takes nothing during a free-oil period, and never more than the tank holds.
    void BurnOil(int count, std::int64_t time);
    /// Takes the shop price, less the discount that the client sees. `clockLag` is that of the server group.
    void PayFor(const LibraryItem& item, std::int64_t time, int clockLag);
    /// The next sector's price in that currency, after the same discount.
    int LandPrice(std::string_view currency, std::int64_t time, int clockLag) const;

    void StartBooster(const LibraryItem& booster, std::int64_t time);
    std::uint32_t CoinMultiplier(std::int64_t time) const;

    Records profile;
    Records vehicles;
    Records pendingBonuses;
    /// Each mission's state and progress, as the client stores it.
    Records missions;
    /// The bonuses that friends left on the buildings: "friend uid,time" by object id.
    Records friendsActions;

private:
    Records Section(std::string_view name) const { return {_database, _account, name}; }
    void Change(std::string_view itemId, std::int64_t delta);
    /// The percentage off what is keyed so; none when the client sees no discount.
    std::optional<int> DiscountOn(std::string_view key, std::int64_t time, int clockLag) const;
    void BeginDay(std::int64_t now);

    Database& _database;
    AccountId _account;
    const GameContent& _content;
    Records _inventory;
    Records _objects;
    Records _freeOil;
    /// What the server keeps for itself.
    Records _notes;
};

} // namespace brumvale::localserver
