/*
 * Finds what an owner gets for a helped building by chaining two rule lookups, from item id to
 * action and from action to prices.
 */
#include "friends/visit/friend_action_for_player.h"

#include "content/catalogue/library_item.h"
#include "content/rules/friends.h"
#include "field/object/game_field_object.h"

namespace brumvale {

std::string FriendActionForPlayer::GetAction(const LibraryItem& item) {
    return rules::OwnerAction(item.id);
}

std::string FriendActionForPlayer::GetAction(const GameFieldObject& object) {
    // The object must have a library item, as it is dereferenced unchecked.
    return GetAction(*object.libraryItem());
}

PriceList FriendActionForPlayer::GetBonus(std::string_view action) {
    return rules::OwnerBonus(action);
}

PriceList FriendActionForPlayer::GetBonus(const GameFieldObject& object) {
    return GetBonus(GetAction(object));
}

} // namespace brumvale
