#pragma once

#include "content/fwd.h"
#include "content/records/value_records.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class AssetIcon;

/// One thing that a friend did while the player was away: who, what, the item concerned and the buttons
/// that fit. A row whose answer must wait for the next day shows a countdown to midnight.
class NotificationsWindowItem : public engine::Component {
public:
    void Build();
    /// Sets all that the row shows, whatever it showed before.
    void Initialize(const NotificationVO& notification);
    void Refresh();
    void RefreshTimer(std::uint32_t secondsLeft);
    void ShowTimerBlock(const std::string& title);
    void HideTimerBlock();
    void LoadAvatar();
    /// The bonus entries that count, as "title +count" joined by " ,  ".
    std::string BonusString() const;

    const NotificationVO& Notification() const { return _notification; }
    const PlayerPtr& Friend() const { return _friend; }
    const LibraryItemPtr& LibraryItem() const { return _libraryItem; }

    engine::Signal<NotificationsWindowItem&> Send;
    engine::Signal<NotificationsWindowItem&> Close;

private:
    void OnSendClick() { Send.Emit(*this); }
    void OnCloseClick() { Close.Emit(*this); }
    void OnRefreshPlayersResponces(FEvent& event);

    engine::Handle<AssetIcon> _avatar;
    engine::Handle<AssetIcon> _itemIcon;
    engine::Handle<engine::Label> _titleText;
    engine::Handle<engine::Label> _actionText;
    engine::Handle<engine::Label> _itemText;
    engine::Handle<ButtonWithText> _sendButton;
    engine::Handle<ButtonWithText> _closeButton;
    engine::Handle<engine::Node> _timerBlock;
    engine::Handle<engine::Label> _timerTitleText;
    engine::Handle<engine::Label> _timerText;
    NotificationVO _notification;
    LibraryItemPtr _libraryItem;
    PlayerPtr _friend;
};

} // namespace brumvale
