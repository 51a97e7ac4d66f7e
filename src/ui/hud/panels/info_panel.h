#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string>

namespace brumvale {

/// A strip below the counters that says what is in the way and offers one thing to do about it.
class InfoPanel : public engine::Component {
public:
    engine::Callback HandlerClick;

    /// Leaves it hidden.
    void Build();

    void SetText(const std::string& text);
    /// Without one it has no button.
    void SetActionText(const std::string& text);
    void Show();
    void Hide();
    void OnClick();

private:
    engine::Task HideLater();

    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Node> _action;
    engine::TaskHandle _hiding;
};

} // namespace brumvale
