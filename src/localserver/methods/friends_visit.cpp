// Visits to a friend's field: what the visitor is shown, the help on the friend's buildings within the day's
// allowance, and the bonus that the help leaves for the owner to collect. A visitor changes the friend's farm
// only by leaving that bonus, and sees and helps only those whom their network lists, and the neighbour.

#include "content/globals/game_constants.h"
#include "content/rules/friends.h"
#include "localserver/api/call.h"
#include "localserver/farm/friend_day.h"
#include "localserver/farm/friendship.h"
#include "localserver/farm/neighbour.h"

#include <algorithm>

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

constexpr char kActionSeparator = ',';

/// The account of the friend named by "friend": one whom the player's network lists, or the neighbour.
Account Friend(const Call& call) {
    const std::string& uid = call.packet.Word("friend");
    if (uid == call.account->uid) {
        throw Refusal("own_farm");
    }
    if (!IsFriendOf(*call.account, uid)) {
        throw Refusal("not_a_friend");
    }
    if (uid == kNeighbourUid) {
        return Neighbour(call.database, call.content, call.group);
    }
    std::optional<Account> found = call.accounts().ByUid(call.group, uid);
    if (!found) {
        throw Refusal("unknown_friend");
    }
    return *found;
}

/// Different friends helped today; a friend on whom actions are counted counts, whatever the profile says.
std::uint32_t FriendsHelpedToday(const Farm& visitor, const FriendDay& today) {
    const auto counted = static_cast<std::int64_t>(today.Friends(FriendDay::kAction));
    return static_cast<std::uint32_t>(std::max(counted, visitor.profile.Number("friends_visited_today")));
}

std::uint32_t ReputationMultiplier(const Farm& farm, std::int64_t time) {
    return farm.profile.Number(Ids::BOOST_REPUTATION_X2) > time ? 2 : 1;
}

void LoadFriendProfile(Call& call) {
    const Account owner = Friend(call);
    call.answer = Farm(call.database, owner.id, call.content).ShownToFriend();
}

/// The visitor takes the reward now; the owner finds the bonus on that building at the next launch.
void FriendAction(Call& call) {
    const Account owner = Friend(call);
    Farm ownerFarm(call.database, owner.id, call.content);
    const StoredObject building = ownerFarm.Object(call.packet.ObjectId());
    building.Building();
    const std::string& action = call.packet.Word("params");
    if (action != rules::VisitorAction(call.content.library, *building.item)) {
        throw Refusal("wrong_friend_action");
    }

    Farm visitor = call.farm();
    FriendDay today(call.database, call.account->id, call.now);
    const auto done = static_cast<std::uint32_t>(today.Count(FriendDay::kAction, owner.uid));
    const auto reputation = static_cast<std::uint32_t>(visitor.profile.Number("reputation"));
    if (rules::FriendActionsAllowed(done, FriendsHelpedToday(visitor, today), reputation) == 0) {
        throw Refusal("no_friend_actions_left");
    }
    visitor.Earn(rules::VisitorReward(action, done + 1 == rules::kReputationAction,
                                      ReputationMultiplier(visitor, call.optime())));
    if (done == 0) {
        visitor.profile.Add("friends_visited_today", 1);
    }
    today.Add(FriendDay::kAction, owner.uid);

    const std::string key = std::to_string(building.id);
    if (!ownerFarm.friendsActions.Find(key)) {
        ownerFarm.friendsActions.Set(key,
                                     call.account->uid + kActionSeparator + std::to_string(call.optime()));
    }
}

/// The owner collects the bonus that a friend left on one of their buildings.
void FriendActionReceive(Call& call) {
    Farm farm = call.farm();
    const StoredObject building = farm.Object(call.packet.ObjectId());
    const std::string key = std::to_string(building.id);
    if (!farm.friendsActions.Find(key)) {
        throw Refusal("no_friend_bonus");
    }
    const std::string& action = call.packet.Word("params");
    if (action != rules::OwnerAction(building.item->id)) {
        throw Refusal("wrong_friend_action");
    }
    farm.Earn(rules::OwnerBonus(action));
    farm.friendsActions.Remove(key);
}

} // namespace

MethodTable FriendVisitMethods() {
    using enum Method::Kind;
    return {
        {ServerVocabulary::METHOD_LOAD_FRIEND_PROFILE, {LoadFriendProfile, Query}},
        {ServerVocabulary::METHOD_FRIEND_ACTION, {FriendAction}},
        {ServerVocabulary::METHOD_FRIEND_ACTION_RECEIVE, {FriendActionReceive}},
    };
}

} // namespace brumvale::localserver
