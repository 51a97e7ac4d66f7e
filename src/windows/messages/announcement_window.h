#pragma once

#include "foundation/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

/// A picture with a text under it: a mission's announcement, or a page of its story.
class AnnouncementWindow : public WindowWithCloseButton {
public:
    void Build() override;

    /// A relative address is one of the content. With `fromMissionsList`, closing leads back to that list.
    void SetData(const std::string& url, const std::string& text, const std::string& title,
                 engine::Callback closeCallback, bool fromMissionsList);

    void afterWindowHidden() override;
    void onFaderClick() override { OnCloseClick(); }

private:
    void OnClosed();

    engine::Handle<ButtonWithText> _button;
    engine::Handle<AssetIcon> _picture;
    engine::Handle<engine::Label> _text;
    engine::Callback _closeCallback;
    bool _fromMissionsList = false;
};

} // namespace brumvale
