#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <string>

namespace brumvale::engine {
class Animator;
}

namespace brumvale {

/// A page of the story: a picture with what a character says about it, and an OK button. Several can be open
/// at once; each goes back to the pool when it has been hidden.
class ComixWindow : public WindowWithCloseButton {
public:
    void Build() override;
    /// A picture whose path leads out of the content is not shown.
    void SetData(const std::string& url, const std::string& text);
    void OnShowAnimations();
    void HandlerClose();

    void beforeWindowShown() override { OnShowAnimations(); }
    void afterWindowHidden() override;
    /// Only the OK button closes it.
    void onFaderClick() override {}

    /// Runs after the window has closed.
    engine::Callback closeCallback;
    /// The missions list opens after the window has closed.
    bool fromMissionsList = false;

private:
    engine::Handle<ButtonWithText> _button;
    engine::Handle<AssetIcon> _image;
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Animator> _animator;
};

} // namespace brumvale
