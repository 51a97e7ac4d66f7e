#include "field/extensions/friend_field_action_type.h"

#include "content/catalogue/library.h"

namespace brumvale::FriendFieldActionType {

std::string GetForLibraryItem(const LibraryItem& item) {
    const LibraryItemPtr firstLevel = item.Catalogue().getMostParentObject(item.id);
    const std::string& id = firstLevel ? firstLevel->id : item.id;
    if (id == "garage_l1") {
        return TAKE_OIL;
    }
    return id == "house_1" || id == "house_1_premium" ? TAKE_EXPERIENCE : TAKE_COINS;
}

} // namespace brumvale::FriendFieldActionType
