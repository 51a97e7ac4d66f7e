#pragma once

#include "ui/window/window_with_close_button.h"

#include <functional>

namespace brumvale {

/// Says that the server cannot be reached or has refused something. Closing it loads the game again.
class ConnectionWindow final : public WindowWithCloseButton {
public:
    /// The reason that is no error text of the server's.
    static constexpr const char* kDisconnect = "disconnect";

    void Build() override;
    void Initialize(const std::string& reason);

    /// Loads the game again once the window is gone; set by whoever runs the session.
    std::function<void()> Reload;

    void afterWindowHidden() override;
    void onFaderClick() override {}

private:
    engine::Handle<engine::Label> _messageText;
    engine::Handle<ButtonWithText> _okButton;
};

} // namespace brumvale
