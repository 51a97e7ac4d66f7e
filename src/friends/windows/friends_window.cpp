/*
 * Fills the friends list from PlayerList at each showing and turns taps on it into visits,
 * wake-ups, gifts and invitations. Build lays out the dialog and ties the row pool to the scroll
 * content; Initialize sets the texts, beforeWindowShown fills the rows and afterWindowShown loads
 * their avatars. Visiting, waking, giving and the general invitation first ask TargetChecker, so a
 * tutorial step can hold them back. The help methods search the same rows for a friend who suits a
 * requirement, put the arrow there and scroll the list to it.
 */
#include "friends/windows/friends_window.h"

#include "content/player/player_kind.h"
#include "content/player/player_list.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/production_requirements.h"
#include "missions/tutorial/target_checker.h"
#include "server/social/login_helper.h"
#include "server/social/social_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

constexpr int kRowsShown = 4;
constexpr float kRowWidth = 210.0f;
// A friend with this many actions today is passed over by the help arrow: one with 4 can still be
// chosen, one with 5 cannot.
constexpr std::uint32_t kMostActionsOnFriend = 5;
constexpr const char* kFacebook = "fb";

bool Allows(TargetTypeEnum target) {
    return TargetChecker::Instance().Check(target);
}

} // namespace

FriendsWindow& UserInterface::GetFriendsWindow() {
    return SingleWindow<FriendsWindow>();
}

void UserInterface::ShowFriendsWindow() {
    FriendsWindow& window = GetFriendsWindow();
    // Initialize writes through handles that Build fills, so the window must already be built when
    // it is called.
    window.Initialize();
    Windows().OpenMain(window);
}

std::string FriendsWindow::GetInviteButtonText() {
    return SocialManager::instance().IsSignedIn(kFacebook) ? VantrelTexts::TXT_FRIENDS_WINDOW_BTN_INVITE
                                                           : VantrelTexts::TXT_BTN_INVITE;
}

void FriendsWindow::Build() {
    using namespace kit;
    // Room for four whole rows: 4 * 210 = 840, plus the three gaps between them and a margin at
    // either end.
    const float listWidth = kRowsShown * kRowWidth + (kRowsShown - 1) * skin::kGap + 2 * skin::kListMargin;
    const Element list = ScrollRow(listWidth).Named("Friends").Into(_scroll);
    const Element fbRow =
        Card(Paragraph({}, kRowWidth - 28).Into(_fbLoginText),
             Button(LocalTexts::Login(), Tone::Info, {this, &FriendsWindow::OnInviteAnyClick})
                 .Named("FacebookButton")
                 .Into(_fbLoginButton))
            .Width(kRowWidth)
            .Named("FacebookRow")
            .Into(_fbLoginItem);
    // The sign-in row is placed in the list by hand and does not come from the pool. Rows()
    // therefore leaves it out, and positions in the list have to count it separately while it is
    // shown.
    fbRow.node().SetParent(&_scroll->content());
    Mount(Dialog({}, Column(list, Button({}, Tone::Primary, {this, &FriendsWindow::OnInviteAnyClick})
                                      .Named("InviteFriendsButton")
                                      .Into(_inviteButton))));
    _cache.Attach(node(), _scroll->content());
}

void FriendsWindow::Initialize() {
    SetTitle(VantrelTexts::TXT_FRIENDS_WINDOW_TITLE);
    _inviteButton->SetTitle(GetInviteButtonText());
    _inviteButton->node().SetActive(SocialManager::instance().IsInviteAvailable());
    _fbLoginText->SetText(VantrelTexts::TXT_FRIENDS_ADD_1 + " " + VantrelTexts::TXT_FRIENDS_ADD_2);
}

void FriendsWindow::beforeWindowShown() {
    // The old rows go back before new ones are appended; otherwise the list would grow with each
    // showing.
    _cache.Clear();
    _created = false;
    _iconsLoaded = false;
    _fbLoginItem->SetActive(SocialManager::instance().CanSignIn(kFacebook));
    // The list was sorted at launch, before the player's own level was read, and the player goes up levels.
    PlayerList::getInstance().sortPlayers();
    for (const PlayerPtr& player : PlayerList::getInstance().players()) {
        FriendsWindowItem& row = _cache.Append("Friend");
        // A row made now is bound once; one from the pool is bound already.
        row.Click.Remove({this, &FriendsWindow::ItemOnClick});
        row.Click.Add({this, &FriendsWindow::ItemOnClick});
        // These two hold a single callback each, so assigning replaces the former one and needs no
        // removal first, unlike Click.
        row.WakeCallback = {this, &FriendsWindow::OnWakeClick};
        row.GiftCallback = {this, &FriendsWindow::OnGiftClick};
        row.SetPlayer(player);
    }
    _created = true;
    _scroll->ScrollTo(0);
}

void FriendsWindow::afterWindowShown() {
    // Avatars are loaded once per showing: beforeWindowShown clears the flag, and a further call
    // during the same showing skips the loop.
    if (!_iconsLoaded) {
        for (FriendsWindowItem* row : Rows()) {
            row->OnShow();
        }
        _iconsLoaded = true;
    }
    HelpArrow().UpdateSuspended();
}

bool FriendsWindow::CanClose() const {
    return Allows(TargetTypeEnum::CloseButton);
}

// Sleep is tested first, because a sleeping friend who is in the game would otherwise be visited.
// The player's own row, awake and in the game, matches no branch and gives only the click sound.
void FriendsWindow::ItemOnClick(const PlayerPtr& player) {
    AudioManager::PlayClick();
    if (player->sleeping) {
        OnWakeClick(player);
    } else if (player->inGame && !IsSelf(*player)) {
        OnVisitClick(player);
    } else if (!player->inGame) {
        OnInviteClick(player);
    }
}

void FriendsWindow::OnVisitClick(const PlayerPtr& player) {
    if (!Allows(TargetTypeEnum::FRIEND_ITEM)) {
        return;
    }
    // An arrow that is guiding a mission is moved to the close button, keeping its requirement,
    // before the window closes.
    TutorialArrow& arrow = HelpArrow();
    if (arrow.Visible() && arrow.Requirement()) {
        if (engine::Node* close = node().Find("Content/CloseButton")) {
            arrow.ShowOnGui(arrow.Requirement(), close, TargetTypeEnum::CloseButton, false,
                            RotationEnum::Top);
        }
    }
    OnCloseClick();
    GameController& game = GameController::Current();
    if (!game.isVisitingFriend() && IsSelf(*player)) {
        return;
    }
    game.visitOtherField(player->userId());
}

void FriendsWindow::OnWakeClick(const PlayerPtr& player) {
    if (Allows(TargetTypeEnum::WakeButton)) {
        GameController::Current().WakeFriend(player->userId());
    }
}

void FriendsWindow::OnGiftClick(const PlayerPtr& player) {
    if (Allows(TargetTypeEnum::SendGiftButton)) {
        // The friends window is closed first, so that the gift window does not open on top of it.
        WindowsManager::Instance().CloseWindow();
        UserInterface::Instance().ShowSendGiftsWindow(player, false);
    }
}

void FriendsWindow::OnInviteClick(const PlayerPtr& player) {
    AudioManager::PlayClick();
    SocialManager::instance().InviteSpecific(player->userId(), {});
}

// Serves both the invite button and the sign-in row's button. While sign-in is possible either one
// leads to the login, by the same test that shows the sign-in row; otherwise both open the general
// invitation.
void FriendsWindow::OnInviteAnyClick() {
    if (!Allows(TargetTypeEnum::InviteFriendsButton)) {
        return;
    }
    OnCloseClick();
    if (SocialManager::instance().CanSignIn(kFacebook)) {
        LoginHelper::LoginToFacebookFromGuest();
    } else {
        SocialManager::instance().InviteAny({});
    }
}

// Takes the first row in display order whose friend can be given something. The tests match
// FriendsWindowItem::CanSendGift, which decides whether the button is visible; if the two drifted
// apart, the arrow could point at a hidden button.
void FriendsWindow::ShowHelpArrowOnFriendWhichCanGift(MissionRequirement* requirement) {
    const std::vector<FriendsWindowItem*> rows = Rows();
    for (size_t index = 0; index < rows.size(); ++index) {
        const PlayerPtr player = rows[index]->Player();
        if (player && player->canSendGift() && !player->sleeping && !IsVirtual(*player) && !IsSelf(*player)) {
            ShowArrowOnRow(requirement, index, rows[index]->GiftButton(), TargetTypeEnum::SendGiftButton,
                           IsTutorialStep(requirement));
            return;
        }
    }
    ShowArrowOnInvite(requirement);
}

// For a requirement to collect from neighbours, looks for a friend to visit, then for one to wake,
// then falls back on inviting. Other requirements are treated as a wish to send a gift.
void FriendsWindow::ShowHelpArrowByRequirement(MissionRequirement* requirement) {
    if (!dynamic_cast<MissionRequirementNeighborCollectItem*>(requirement)) {
        ShowHelpArrowOnFriendWhichCanGift(requirement);
        return;
    }
    const std::vector<FriendsWindowItem*> rows = Rows();
    std::optional<size_t> chosen;
    for (size_t index = 0; index < rows.size(); ++index) {
        const PlayerPtr player = rows[index]->Player();
        if (!player || IsSelf(*player) || player->sleeping ||
            player->numOfFriendActionsToday >= kMostActionsOnFriend) {
            continue;
        }
        // A real friend not yet helped today is the best choice and ends the search, even if a
        // virtual one was noted before.
        if (!IsVirtual(*player) && player->numOfFriendActionsToday == 0) {
            chosen = index;
            break;
        }
        // Otherwise the fewest actions win, and the strict comparison keeps the earlier row on a
        // tie. With counts 3, 1, 1 the second row is chosen.
        if (!chosen || player->numOfFriendActionsToday < rows[*chosen]->Player()->numOfFriendActionsToday) {
            chosen = index;
        }
    }
    if (chosen) {
        ShowArrowOnRow(requirement, *chosen, rows[*chosen]->node(), TargetTypeEnum::FRIEND_ITEM,
                       IsTutorialStep(requirement));
        return;
    }
    // Nobody awake is left to help, so the first sleeping friend is pointed out. The arrow carries
    // no requirement here, since waking is only a step on the way to it.
    for (size_t index = 0; index < rows.size(); ++index) {
        const PlayerPtr player = rows[index]->Player();
        if (player && !IsSelf(*player) && player->sleeping) {
            ShowArrowOnRow(nullptr, index, rows[index]->WakeButton(), TargetTypeEnum::WakeButton, false);
            return;
        }
    }
    ShowArrowOnInvite(requirement);
}

void FriendsWindow::ShowArrowOnInvite(MissionRequirement* requirement) {
    if (_inviteButton->node().activeSelf()) {
        HelpArrow().ShowOnGui(requirement, &_inviteButton->node(), TargetTypeEnum::InviteFriendsButton, false,
                              RotationEnum::Top);
        return;
    }
    // A guest has no one to invite or give to until signed in: the sign-in row is the way to friends, and
    // the help would otherwise point at nothing.
    if (_fbLoginItem->activeSelf()) {
        // From below: above the button stands the row's "Add friends", which the arrow would cover.
        ShowArrowInList(requirement, 0, _fbLoginButton->node(), TargetTypeEnum::InviteFriendsButton, false,
                        RotationEnum::Bottom);
    }
}

void FriendsWindow::ShowArrowOnRow(MissionRequirement* requirement, size_t index, engine::Node& target,
                                   TargetTypeEnum targetType, bool obligatory) {
    // Turns an index among the friends into a position in the list: with the sign-in row shown,
    // friend 2 stands at position 3.
    ShowArrowInList(requirement, index + (_fbLoginItem->activeSelf() ? 1 : 0), target, targetType,
                    obligatory);
}

void FriendsWindow::ShowArrowInList(MissionRequirement* requirement, size_t position, engine::Node& target,
                                    TargetTypeEnum targetType, bool obligatory, RotationEnum rotation) {
    const engine::Vec2 edge = TutorialArrow::GetPosition(engine::Widget::Of(target), rotation);
    // A pixel into the target, so that the point counts as inside it.
    const engine::Vec2 inward(0.0f, rotation == RotationEnum::Bottom ? 1.0f : -1.0f);
    // The point is given in the content's own coordinates, which do not change as the content
    // moves, so it still lies on the target after the scroll that follows.
    HelpArrow().ShowOnScrollRect(requirement, *_scroll,
                                 engine::Widget::Of(_scroll->content()).ToLocal(edge) + inward, targetType,
                                 obligatory, rotation);
    ScrollToRow(position);
}

void FriendsWindow::ScrollToRow(size_t position) {
    const size_t rows = Rows().size() + (_fbLoginItem->activeSelf() ? 1 : 0);
    // Scrolls by the share of rows that stand before the wanted one: position 3 of 12 gives 0.25.
    // An empty list goes to the start, which also avoids dividing by zero.
    _scroll->ScrollTo(rows > 0 ? static_cast<float>(position) / static_cast<float>(rows) : 0.0f);
}

} // namespace brumvale
