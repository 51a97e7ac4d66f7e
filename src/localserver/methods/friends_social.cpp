// What players of this server send one another: gifts, requests for an item and their answers, wake-ups and
// invitations, and what the friends list and the notifications at launch say of them. These are the only
// methods that change a farm other than the player's own, and they only ever give to it.

#include "content/catalogue/shop_data.h"
#include "content/rules/friends.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"
#include "localserver/api/call.h"
#include "localserver/farm/friend_day.h"
#include "localserver/farm/friendship.h"

#include <fmt/format.h>

namespace brumvale::localserver {
namespace {

/// Notifications not yet listed, in the order in which they came: key a number, text as listed.
constexpr const char* kMailbox = "mailbox";
/// Friends' requests not yet answered: key "uid:item", text the time of the request.
constexpr const char* kRequests = "requests";
/// Friends who woke the player up and are owed a bonus when the player comes back: key the friend's uid.
constexpr const char* kWokenBy = "woken_by";
/// Those whom the player invited, until they first play: key the uid.
constexpr const char* kInvited = "invited";
/// "last_seen": when the player last launched; "last_gift": the date of the last gift.
constexpr const char* kSocial = "social";

constexpr const char* kGuest = "guest";

const Account& Self(const Call& call) {
    return call.account.value();
}

/// The account that the packet's "friend" names, one of those whom the player's network lists. A guest has
/// nobody on this server to send anything to, and is nobody's friend.
Account Friend(const Call& call) {
    if (Self(call).network == kGuest) {
        throw Refusal("guest_has_no_friends");
    }
    const std::string& uid = call.packet.Word("friend");
    if (!IsFriendOf(Self(call), uid)) {
        throw Refusal("not_a_friend");
    }
    std::optional<Account> other = call.accounts().ByUid(call.group, uid);
    if (!other || other->id == Self(call).id || other->network == kGuest) {
        throw Refusal("unknown_friend");
    }
    return *other;
}

FriendDay Today(const Call& call) {
    return {call.database, Self(call).id, call.now};
}

/// Refuses what the player has already done to this friend today.
void OncePerDay(const Call& call, std::string_view kind, const Account& other) {
    FriendDay today = Today(call);
    if (today.Count(kind, other.uid) > 0) {
        throw Refusal(fmt::format("{}_done_today", kind));
    }
    today.Add(kind, other.uid);
}

bool Sleeping(const Call& call, const Account& account) {
    const std::int64_t lastSeen = Records(call.database, account.id, kSocial).Number("last_seen");
    return lastSeen > 0 && call.now - lastSeen >= rules::kSleepingAfterSeconds;
}

void Post(const Call& call, const Account& to, std::string_view type, std::int64_t time,
          std::string_view items) {
    Records mailbox(call.database, to.id, kMailbox);
    mailbox.Set(std::to_string(mailbox.All().size() + 1),
                fmt::format("{}|{}|{}|{}", type, Self(call).uid, time, items));
}

std::string ItemsText(const PriceList& bonus) {
    std::vector<std::string> pieces;
    for (const PriceVO& entry : bonus) {
        pieces.push_back(entry.item);
        pieces.push_back(std::to_string(entry.cnt));
    }
    return StringUtils::Join(pieces, ";");
}

/// One of the item goes to the friend at once, and the friend hears of it at their next launch.
void Deliver(const Call& call, const Account& to, const LibraryItem& item, std::int64_t time) {
    Farm(call.database, to.id, call.content).Give(item.id, 1);
    Post(call, to, "gift", time, item.id);
}

LibraryItemPtr NamedItem(const Call& call) {
    return call.farm().Item(call.packet.Text("otype"));
}

/// A burst of gifts is dated the spacing apart, ahead of the clock; a date further ahead is refused.
std::int64_t GiftTime(const Call& call) {
    Records social(call.database, Self(call).id, kSocial);
    const std::int64_t time = call.optime();
    if (time > std::max(call.now, social.Number("last_gift")) + rules::kGiftSpacingSeconds) {
        throw Refusal("optime_ahead");
    }
    social.Set("last_gift", std::max(time, social.Number("last_gift")));
    return time;
}

void SendGift(Call& call) {
    const Account other = Friend(call);
    const LibraryItemPtr item = NamedItem(call);
    if (item->can_gift <= 0 || !item->shopData) {
        throw Refusal("not_a_gift");
    }
    const std::int64_t time = GiftTime(call);
    OncePerDay(call, "gift", other);
    Deliver(call, other, *item, time);
}

void SendGiftPaid(Call& call) {
    const Account other = Friend(call);
    const LibraryItemPtr item = NamedItem(call);
    if (item->can_gift_paid <= 0 || !item->shopData) {
        throw Refusal("not_a_paid_gift");
    }
    const std::int64_t time = GiftTime(call);
    call.PayFor(*item);
    Deliver(call, other, *item, time);
}

std::string RequestKey(std::string_view asker, std::string_view item) {
    return fmt::format("{}:{}", asker, item);
}

void AskForItem(Call& call) {
    const Account other = Friend(call);
    const LibraryItemPtr item = NamedItem(call);
    if (item->can_ask <= 0) {
        throw Refusal("cannot_ask");
    }
    OncePerDay(call, "ask", other);
    Records(call.database, other.id, kRequests).Set(RequestKey(Self(call).uid, item->id), call.now);
}

/// Gives the friend what they asked for, once a day to each friend.
void SendResponse(Call& call) {
    const Account other = Friend(call);
    const LibraryItemPtr item = NamedItem(call);
    Records requests(call.database, Self(call).id, kRequests);
    const std::string key = RequestKey(other.uid, item->id);
    if (!requests.Find(key)) {
        throw Refusal("not_asked");
    }
    OncePerDay(call, "response", other);
    requests.Remove(key);
    Deliver(call, other, *item, call.now);
}

/// A friend still asleep after this player's wake-up is still shown asleep, and may be woken again: that
/// day's wake-up stands, and the friend's return earns one bonus.
void WakeFriend(Call& call) {
    const Account other = Friend(call);
    if (!Sleeping(call, other)) {
        throw Refusal("not_sleeping");
    }
    FriendDay today = Today(call);
    if (today.Count("wake", other.uid) > 0) {
        return;
    }
    today.Add("wake", other.uid);
    Records(call.database, other.id, kWokenBy).Set(Self(call).uid, call.now);
}

/// Those invited are friends of the player in their network, of whom a network lists at most a hundred; an id
/// is a network's short word. A list beyond either is refused whole.
void PlayersInvited(Call& call) {
    constexpr std::size_t kMostInvited = 100;
    constexpr std::size_t kLongestUid = 64;
    if (Self(call).network == kGuest) {
        throw Refusal("guest_has_no_friends");
    }
    Records invited(call.database, Self(call).id, kInvited);
    std::size_t count = invited.All().size();
    for (const std::string& uid : StringUtils::Split(call.packet.Word("params"), ',')) {
        if (uid.size() > kLongestUid) {
            throw Refusal("bad_field_params");
        }
        if (uid.empty() || uid == Self(call).uid || invited.Find(uid) ||
            call.accounts().ByUid(call.group, uid)) {
            continue;
        }
        if (++count > kMostInvited) {
            throw Refusal("too_many_invited");
        }
        invited.Set(uid, call.now);
    }
}

/// Back after a friend's wake-up, or here for the first time after an invitation: the friend earns a bonus.
void RewardFriends(const Call& call, bool firstLaunch) {
    Records wokenBy(call.database, Self(call).id, kWokenBy);
    for (const Database::Row& row : wokenBy.All()) {
        if (const auto waker = call.accounts().ByUid(call.group, row.at(0))) {
            Farm(call.database, waker->id, call.content).Give(rules::WakeBonus());
            Post(call, *waker, "wake_bonus", call.now, ItemsText(rules::WakeBonus()));
        }
        wokenBy.Remove(row.at(0));
    }
    if (!firstLaunch) {
        return;
    }
    const auto inviters = call.database.Query(
        "SELECT accounts.uid FROM records JOIN accounts ON accounts.id = records.account "
        "WHERE records.section = 'invited' AND records.key = ? AND accounts.server_group = ?",
        {std::string_view(Self(call).uid), call.group});
    for (const Database::Row& row : inviters) {
        if (const auto inviter = call.accounts().ByUid(call.group, row.at(0))) {
            Farm(call.database, inviter->id, call.content).Give(rules::InviteBonus());
            Post(call, *inviter, "invite_bonus", call.now, ItemsText(rules::InviteBonus()));
            Records(call.database, inviter->id, kInvited).Remove(Self(call).uid);
        }
    }
}

/// What came while the player was away, once, and the requests still to answer, at every launch.
void LoadNotifications(Call& call) {
    Records social(call.database, Self(call).id, kSocial);
    RewardFriends(call, !social.Find("last_seen"));
    social.Set("last_seen", call.now);

    Json data = Json::array();
    Records mailbox(call.database, Self(call).id, kMailbox);
    for (const Database::Row& row : mailbox.All()) {
        data.push_back(row.at(1));
        mailbox.Remove(row.at(0));
    }
    for (const Database::Row& row : Records(call.database, Self(call).id, kRequests).All()) {
        const std::vector<std::string> key = StringUtils::Split(row.at(0), ':');
        data.push_back(fmt::format("request|{}|{}|{}", key.at(0), row.at(1), key.at(1)));
    }
    call.answer["data"] = std::move(data);
}

/// What the friends list shows of each friend who has a farm here. Of anyone else it shows nothing.
void LoadFriendsData(Call& call) {
    Json data = Json::array();
    const bool guest = Self(call).network == kGuest;
    const FriendDay today = Today(call);
    const std::string uids = call.packet.Has("params") ? call.packet.Text("params") : "";
    for (const std::string& uid : StringUtils::Split(uids, ',')) {
        const std::optional<Account> other =
            IsFriendOf(Self(call), uid) ? call.accounts().ByUid(call.group, uid) : std::nullopt;
        if (!other || other->id == Self(call).id) {
            continue;
        }
        const Farm farm(call.database, other->id, call.content);
        data.push_back({{"uid", uid},
                        {"level", farm.profile.Number("level")},
                        {"can_gift", !guest && today.Count("gift", uid) == 0},
                        {"can_ask", !guest && today.Count("ask", uid) == 0},
                        {"can_take_bonus", false},
                        {"sleeping", Sleeping(call, *other)},
                        {"can_response", !guest && today.Count("response", uid) == 0},
                        {"actions", today.Count(FriendDay::kAction, uid)}});
    }
    call.answer["data"] = std::move(data);
}

/// Friends who do not play have no farm here, and so nothing to tell.
void LoadFriendsNotInGame(Call& call) {
    call.answer["data"] = Json::array();
}

} // namespace

MethodTable FriendSocialMethods() {
    using enum Method::Kind;
    return {
        {ServerVocabulary::METHOD_LOAD_FRIENDS_DATA, {LoadFriendsData, Query}},
        {ServerVocabulary::METHOD_LOAD_FRIENDS_DATA2, {LoadFriendsNotInGame, Query}},
        {ServerVocabulary::METHOD_LOAD_NOTIFICATIONS, {LoadNotifications, Query}},
        {ServerVocabulary::METHOD_SEND_GIFT, {SendGift, Operation, true}},
        {ServerVocabulary::METHOD_SEND_GIFT_PAID, {SendGiftPaid, Operation, true}},
        {ServerVocabulary::METHOD_ASK_FOR_ITEM, {AskForItem}},
        {ServerVocabulary::METHOD_SEND_RESPONSE, {SendResponse}},
        {ServerVocabulary::METHOD_WAKE_FRIEND, {WakeFriend}},
        {ServerVocabulary::METHOD_PLAYERS_INVITED, {PlayersInvited}},
    };
}

} // namespace brumvale::localserver
