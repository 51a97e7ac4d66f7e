#pragma once

#include "content/records/value_records.h"
#include "engine/scene/task.h"
#include "foundation/fwd.h"
#include "friends/windows/notifications_window_item.h"
#include "ui/window/window_contracts.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

namespace brumvale {

/// What friends did while the player was away, shown once after launch: one row each, with the buttons
/// that answer it or put it away. It closes itself when the last row goes.
class NotificationsWindow : public WindowWithCloseButton, public IResetable {
public:
    void Build() override;
    /// Shows exactly these, whatever it showed before.
    void Initialize(const std::vector<NotificationVO>& notifications);

    void afterWindowShown() override;
    void beforeWindowHidden() override;
    void ResetTask() override;

    void HandlerSendClick(NotificationsWindowItem& row);
    void HandlerCloseClick(NotificationsWindowItem& row);
    void handlerOnSendResponce(FEvent& event);
    /// The send-gifts window that a row opened has closed without sending anything.
    void OnSendGiftsAbandoned();
    void RemoveNotification(NotificationsWindowItem& row);
    void RefreshItems();
    void RefreshItemsTimers();

    std::vector<NotificationsWindowItem*> Rows() const { return _itemsCache.Rows(); }

private:
    engine::Task CountDown();
    void OpenSendGifts(NotificationsWindowItem& row);
    /// Returns the row to the pool, no longer listened to.
    void Forget(NotificationsWindowItem& row);

    RowPool<NotificationsWindowItem> _itemsCache;
    engine::Handle<NotificationsWindowItem> _lastClickedItem;
    bool _eventsListeners = false;
    engine::TaskHandle _countDown;
};

} // namespace brumvale
