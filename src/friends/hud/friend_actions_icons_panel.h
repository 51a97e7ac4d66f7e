#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "ui/fwd.h"

#include <vector>

namespace brumvale {

class AssetIcon;

/// One canister of the friend HUD, for one action still allowed.
class FriendActionItem : public engine::Component {
public:
    static kit::Element Create();

    /// Shows the canister, whatever the actions of the field are.
    void Initialize();

private:
    engine::Handle<AssetIcon> _icon;
};

/// The row of canisters: as many are shown as actions are left on the visited field, up to its slots.
class FriendActionsIconsPanel : public engine::Component {
public:
    static constexpr int kSlots = 5;

    static kit::Element Create();

    void Initialize(int countOfActionsLeft);
    /// One fewer; at none, nothing changes.
    void HideLastAction();
    int ActionsShown() const;

private:
    std::vector<engine::Handle<FriendActionItem>> _actions;
    int _actionsLeft = 0;
};

} // namespace brumvale
