#pragma once

#include "windows/messages/question_window.h"

namespace brumvale {

/// Asks before the player signs out.
class LogoutWindow : public QuestionWindow {
public:
    void Build() override;
    /// The callback runs once, on a yes.
    void Initialize(engine::Callback callback);
    void OnConfirmClick();

private:
    engine::Callback _callback;
};

} // namespace brumvale
