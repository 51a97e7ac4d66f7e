#pragma once

#include "content/protocol/server_vocabulary.h"
#include "localserver/api/packet.h"
#include "localserver/farm/farm.h"
#include "localserver/storage/accounts.h"

#include <map>

namespace brumvale::localserver {

/// One packet being handled: all that a method may use, and its answer.
struct Call {
    Database& database;
    const GameContent& content;
    /// The server group that the request was addressed to.
    std::string_view group;
    std::int64_t now;
    Packet packet;
    /// The account whose session the packet belongs to; only a sign-in method can be without one.
    std::optional<Account> account;
    Json answer = Json::object();
    /// Left by a method whose packet can be judged only once every packet of its request is applied, as when
    /// what earned it is reported after it. It throws a Refusal when the packet does not stand then.
    void (*checkAtEnd)(const Call& call) = nullptr;
    /// What `checkAtEnd` is left to judge, in the method's own terms.
    std::vector<std::string> unsettled;
    /// Why the packet is refused before it is applied, when an earlier pass found that it did not stand.
    std::optional<std::string> refusal;
    /// What the store signs its receipts with; empty when this server accepts none.
    std::string_view storeKey;
    /// What the sign-in networks sign their tokens with; empty when this server lets none of them in.
    std::string_view signInKey;

    Accounts accounts() const { return Accounts(database); }
    Farm farm() const { return {database, account.value().id, content}; }
    /// When the player did it, as the server takes it: the packet's "optime" moved up to the farm's last
    /// accepted operation or the oldest time that the server still takes, whichever is later. Set before the
    /// method runs, for every packet that carries a time of the player's.
    std::optional<std::int64_t> time;

    /// When the player did it.
    int optime() const { return time ? static_cast<int>(*time) : packet.Count("optime"); }
    /// When the player did it or, for a packet that carries no time, now.
    std::int64_t When() const { return packet.Has("optime") ? optime() : now; }
    /// Takes the item's shop price as of "optime" or, for a packet that carries none, as of now.
    void PayFor(const LibraryItem& item) const;
    /// Takes the price of the next sector, reckoned in the same way.
    void PayForLand(std::string_view currency) const;
};

struct Method {
    enum class Kind {
        /// Changes the progress: applied once, however often its packet arrives.
        Operation,
        /// Needs a session, and can be answered afresh when its packet arrives again.
        Query,
        /// Needs no session.
        SignIn,
    };

    void (*handle)(Call& call);
    Kind kind = Kind::Operation;
    /// Its packets carry a time of their own, which may run ahead of the clock by the method's own rule,
    /// rather than when the player did it.
    bool datesItself = false;
};

using MethodTable = std::map<std::string, Method, std::less<>>;

/// Every method that the server answers: the families below, joined.
MethodTable ServerMethods();

// One family of methods a file, in methods/.
MethodTable SignInMethods();
MethodTable LaunchMethods();
MethodTable FieldMethods();
MethodTable BuildingMethods();
MethodTable InventoryMethods();
MethodTable ProgressionMethods();
MethodTable VehicleMethods();
MethodTable MissionMethods();
MethodTable PaymentMethods();
MethodTable SafeMethods();
MethodTable FortuneWheelMethods();
MethodTable FriendVisitMethods();
MethodTable FriendSocialMethods();

} // namespace brumvale::localserver
