#pragma once

#include "ui/kit/skin.h"
#include "ui/window/window_with_close_button.h"

#include <string_view>

namespace brumvale {

/// The base of the windows in which a character asks for a yes ("OkButton") or a no ("CancelButton").
class QuestionWindow : public WindowWithCloseButton {
protected:
    void MountQuestion(std::string_view npc, engine::Callback onOk, engine::Callback onCancel);
    void Ask(std::string question, std::string okTitle, std::string cancelTitle,
             skin::Tone okTone = skin::Tone::Primary);

    engine::Handle<ButtonWithText> _okButton;

private:
    engine::Handle<ButtonWithText> _cancelButton;
    engine::Handle<engine::Label> _question;
};

} // namespace brumvale
