#pragma once

#include "content/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <string_view>

namespace brumvale {

namespace engine {
class Animator;
}

/// A story character speaks. Several of these in a row read as one conversation: the words make way for the
/// next, and a new speaker steps in.
class MessageWindow : public WindowWithCloseButton {
public:
    /// The speaker that the last message was given, as it was given.
    static std::string& PreviousWindowNPC();

    void Build() override;

    /// A written "\n" becomes a line break.
    void SetText(std::string_view text);
    void SetButtonText(std::string text);
    /// The empty id changes nothing.
    void SetNpc(const std::string& npc);
    /// An empty list hides the row.
    void SetPrice(const PriceList& price);
    /// Whether it follows another message.
    bool InQueue() const { return _queued; }
    void SetInQueue(bool queued) { _queued = queued; }

    /// The speaker steps in.
    void ShowNext();
    /// The words fade, to make way for the next message.
    void HidePrevious();
    void ResetAnimation();

    void beforeWindowShown() override;
    void beforeWindowHidden() override;
    void afterWindowHidden() override;
    void onFaderClick() override { OnCloseClick(); }

    /// Runs once, when the window starts to hide.
    engine::Callback CloseCallback;

private:
    engine::Handle<engine::Label> _text;
    engine::Handle<ButtonWithText> _button;
    engine::Handle<NpcImage> _npcImage;
    engine::Handle<PriceSprite> _price;
    engine::Handle<engine::Animator> _conversation;
    bool _queued = false;
    bool _swapAvatar = true;
};

} // namespace brumvale
