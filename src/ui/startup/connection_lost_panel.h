#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/widgets/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

/// A message and an OK button above all windows, for a connection that fails before there is a game to play.
/// It does not hide itself: the OK callback does.
class ConnectionLostPanel : public engine::Component {
public:
    void Build();

    /// Without a message the last one stays.
    void ShowPanel(const std::optional<std::string>& message, engine::Callback okCallback);
    void HidePanel();
    void OnOkClick();

    /// Raised after the callback.
    engine::Signal<> OkClick;

private:
    engine::Handle<engine::Label> _messageText;
    engine::Callback _okCallback;
};

} // namespace brumvale
