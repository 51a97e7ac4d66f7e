#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_contracts.h"

namespace brumvale {

class AssetIcon;

/// One gift of the send-gifts window: its picture, its name and the button that sends it, with the price
/// on it when the gift is paid for.
class SendGiftsWindowItem : public engine::Component {
public:
    /// Wide enough for the longest caption beside a price.
    static constexpr float kWidth = 236.0f;

    void Build();
    void SetData(const LibraryItemPtr& item, bool paid);

    const LibraryItemPtr& libraryItem() const { return _libraryItem; }
    bool paid() const { return _paid; }

    engine::Delegate<const LibraryItemPtr&> Callback;

private:
    void handlerBtnSendClick();

    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _title;
    engine::Handle<ButtonWithPrice> _button;
    LibraryItemPtr _libraryItem;
    bool _paid = false;
};

/// Stands over the free gifts when this friend has had one today: how long until the next, and the way to
/// the paid ones. Its countdown runs only while it is shown.
class SendGiftWarning : public engine::Component, public IResetable {
public:
    void Build();
    void OnShow();
    void ResetTask() override;

    engine::Callback Callback;

private:
    void StartTimer();
    engine::Task CountDown();
    void refreshTimerText();
    void HandlerClick();

    engine::Handle<engine::Label> _text1;
    engine::Handle<engine::Label> _timer;
    engine::Handle<engine::Label> _text2;
    engine::Handle<ButtonWithText> _button;
    engine::TaskHandle _countDown;
    std::uint32_t _timeLeft = 0;
};

} // namespace brumvale
