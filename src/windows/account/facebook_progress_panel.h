#pragma once

#include "windows/messages/question_window.h"

namespace brumvale {

/// Asks a guest whether to go over to the farm that their Facebook account already has. It stands above the
/// windows and outside their stack; its close button means no.
class FacebookProgressPanel : public QuestionWindow, public IResetable {
public:
    void Build() override;

    void ShowPanel();
    void HidePanel();
    void OnConfirmClick();
    void OnCancelClick();

    void ResetTask() override { HidePanel(); }

private:
    engine::Handle<WindowAnimation> _windowAnimation;
};

} // namespace brumvale
