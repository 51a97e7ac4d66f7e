#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "friends/windows/send_gifts_window_item.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

namespace brumvale {

class WindowTab;

/// Gives one friend a catalogue item: a free gift once a day for each friend, or a paid one at any time.
/// When this friend has had today's free gift, the free tab says how long until the next.
class SendGiftsWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(const PlayerPtr& player);

    void afterWindowHidden() override;

    void HandlerTabClick(WindowTab& tab);
    void HandlerSend(const LibraryItemPtr& item);

    const PlayerPtr& player() const { return _player; }

    /// The window closed without a gift going ahead.
    engine::Signal<> Abandoned;

private:
    void Fill(RowPool<SendGiftsWindowItem>& rows, const LibraryItemList& gifts, bool paid);

    engine::Handle<engine::Node> _containerFree;
    engine::Handle<engine::Node> _containerPaid;
    engine::Handle<WindowTab> _tabFree;
    engine::Handle<WindowTab> _tabPaid;
    engine::Handle<engine::Label> _tabFreeTitle;
    engine::Handle<engine::Label> _tabPaidTitle;
    engine::Handle<SendGiftWarning> _sendGiftWarning;
    RowPool<SendGiftsWindowItem> _freeRows;
    RowPool<SendGiftsWindowItem> _paidRows;
    PlayerPtr _player;
    bool _sent = false;
};

} // namespace brumvale
