#pragma once

#include "content/fwd.h"
#include "friends/windows/friends_window_item.h"
#include "missions/fwd.h"
#include "missions/help/friends_help.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

namespace brumvale {

/// The player's list of known players: the player, the friends who play, the neighbour and the friends who
/// do not play yet. A tap on a row visits, wakes or invites the friend; the rows' buttons send a gift or
/// wake. The rows are made afresh from the player list at every showing.
class FriendsWindow : public WindowWithCloseButton, public FriendsHelp {
public:
    static std::string GetInviteButtonText();

    void Build() override;
    void Initialize();

    void beforeWindowShown() override;
    void afterWindowShown() override;
    bool CanClose() const override;

    void ItemOnClick(const PlayerPtr& player);
    void OnVisitClick(const PlayerPtr& player);
    void OnWakeClick(const PlayerPtr& player);
    void OnGiftClick(const PlayerPtr& player);
    void OnInviteClick(const PlayerPtr& player);
    void OnInviteAnyClick();

    void ShowHelpArrowOnFriendWhichCanGift(MissionRequirement* requirement) override;
    void ShowHelpArrowByRequirement(MissionRequirement* requirement) override;

    /// In the order in which they are shown.
    std::vector<FriendsWindowItem*> Rows() const { return _cache.Rows(); }

private:
    void ShowArrowOnRow(MissionRequirement* requirement, size_t index, engine::Node& target,
                        TargetTypeEnum targetType, bool obligatory);
    /// The position counts the sign-in row, which stands first in the list when it is shown.
    void ShowArrowInList(MissionRequirement* requirement, size_t position, engine::Node& target,
                         TargetTypeEnum targetType, bool obligatory,
                         RotationEnum rotation = RotationEnum::Top);
    void ScrollToRow(size_t position);
    /// Arrow on the button that brings friends: the invite button, or for a guest the sign-in row's.
    void ShowArrowOnInvite(MissionRequirement* requirement);

    engine::Handle<ButtonWithText> _inviteButton;
    engine::Handle<engine::ScrollView> _scroll;
    engine::Handle<engine::Node> _fbLoginItem;
    engine::Handle<ButtonWithText> _fbLoginButton;
    engine::Handle<engine::Label> _fbLoginText;
    RowPool<FriendsWindowItem> _cache;
    bool _created = false;
    bool _iconsLoaded = false;
};

} // namespace brumvale
