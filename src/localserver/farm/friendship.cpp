#include "localserver/farm/friendship.h"

#include "localserver/farm/neighbour.h"
#include "services/social/demo_people.h"

namespace brumvale::localserver {

bool IsFriendOf(const Account& account, std::string_view other) {
    if (other == kNeighbourUid) {
        return true;
    }
    // Of the networks, those whose players this server knows by their own uid list friends.
    const bool listsFriends = account.network == "fb" || account.network == "ok";
    return listsFriends && services::ListsAsFriend(account.uid, other);
}

} // namespace brumvale::localserver
