/*
 * Shows the remaining actions as a row of equal canisters. The slots are created once, and
 * afterwards they are only switched on and off: Initialize sets the count for a visit, and
 * HideLastAction takes one away from the end. The true count is kept apart from the slots because
 * it may be larger than their number.
 */
#include "friends/hud/friend_actions_icons_panel.h"

#include "content/catalogue/library.h"
#include "content/icons/asset_icon.h"
#include "ui/kit/kit.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr float kIconSize = 50.0f;
constexpr float kGap = 6.0f;
constexpr const char* kActionItem = "item_oil_canister";

} // namespace

kit::Element FriendActionItem::Create() {
    using namespace kit;
    const Element icon = ItemIcon({}, kIconSize);
    const Element slot = Disc(icon, kIconSize + 8).Named("Action");
    icon.Into(slot.node().Add<FriendActionItem>()._icon);
    return slot;
}

void FriendActionItem::Initialize() {
    _icon->Load(Library::instance().getItemById(kActionItem));
}

kit::Element FriendActionsIconsPanel::Create() {
    using namespace kit;
    const Element row = Row().Named("Actions").Gap(kGap);
    auto& panel = row.node().Add<FriendActionsIconsPanel>();
    for (int i = 0; i < kSlots; ++i) {
        row.Add(FriendActionItem::Create().Into(panel._actions));
    }
    return row;
}

void FriendActionsIconsPanel::Initialize(int countOfActionsLeft) {
    _actionsLeft = countOfActionsLeft;
    for (int i = 0; i < std::ssize(_actions); ++i) {
        // Each slot is active while it is initialized, even if it is hidden right after. With 3
        // actions left, slots 0 to 2 stay on and slots 3 and 4 go off.
        _actions[i]->node().SetActive(true);
        _actions[i]->Initialize();
        _actions[i]->node().SetActive(i < countOfActionsLeft);
    }
}

void FriendActionsIconsPanel::HideLastAction() {
    if (_actionsLeft <= 0) {
        return;
    }
    // Actions beyond the slots are only counted down. With 7 left and 5 slots, the first two calls
    // hide nothing, and the third hides the slot at index 4.
    if (_actionsLeft <= std::ssize(_actions)) {
        _actions[_actionsLeft - 1]->node().SetActive(false);
    }
    --_actionsLeft;
}

// Counts the slots that are switched on, not _actionsLeft, so 7 actions left still give 5.
int FriendActionsIconsPanel::ActionsShown() const {
    return static_cast<int>(
        std::ranges::count_if(_actions, [](const auto& slot) { return slot->node().activeSelf(); }));
}

} // namespace brumvale
