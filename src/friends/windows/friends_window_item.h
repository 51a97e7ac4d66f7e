#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class AssetIcon;

/// One player of the friends window: avatar, name and level, a mark for a friend helped today and one for a
/// friend who sleeps, and the buttons that send a gift or wake the friend up. A row is reused for other
/// players, and each fill sets all that it shows.
class FriendsWindowItem : public engine::Component {
public:
    void Build();

    PlayerPtr Player() const { return _player; }
    void SetPlayer(const PlayerPtr& player);
    /// Loads the avatar, once the window is shown.
    void OnShow();

    bool CanSendGift() const;
    bool CanWakeUp() const;
    engine::Node& GiftButton() const;
    engine::Node& WakeButton() const;

    engine::Signal<const PlayerPtr&> Click;
    engine::Delegate<const PlayerPtr&> GiftCallback;
    engine::Delegate<const PlayerPtr&> WakeCallback;

private:
    void OnClick();
    void OnGiftClick();
    void OnWakeClick();
    void SetLevel(int level);
    void SetIdleIcon(bool sleeping);
    void SetNotInGamePlayer(bool notInGame);
    void SetActivePlayer(bool self);

    engine::Handle<engine::Node> _background;
    engine::Handle<engine::Label> _titleText;
    engine::Handle<AssetIcon> _avatarIcon;
    engine::Handle<engine::Node> _idleIcon;
    engine::Handle<engine::Node> _helpIcon;
    engine::Handle<engine::Label> _levelText;
    engine::Handle<ButtonWithText> _buttonGift;
    engine::Handle<ButtonWithText> _buttonWake;
    PlayerPtr _player;
};

} // namespace brumvale
