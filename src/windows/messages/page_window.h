#pragma once

#include "engine/widgets/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <string>

namespace brumvale {

/// A page of plain text, such as the terms of use, read inside the game. A long page scrolls.
class PageWindow : public WindowWithCloseButton {
public:
    void Build() override;

    void SetData(const std::string& title, const std::string& text);

    void onFaderClick() override { OnCloseClick(); }

private:
    engine::Handle<engine::ScrollView> _scroller;
    engine::Handle<engine::Label> _text;
    engine::Handle<ButtonWithText> _button;
};

} // namespace brumvale
