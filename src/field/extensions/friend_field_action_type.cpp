/*
 * Gets the visitor's action from the shared rules, passing the item together with its own
 * catalogue.
 */
#include "field/extensions/friend_field_action_type.h"

#include "content/catalogue/library_item.h"
#include "content/rules/friends.h"

namespace brumvale::FriendFieldActionType {

std::string GetForLibraryItem(const LibraryItem& item) {
    return rules::VisitorAction(item.Catalogue(), item);
}

} // namespace brumvale::FriendFieldActionType
