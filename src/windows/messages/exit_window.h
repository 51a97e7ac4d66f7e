#pragma once

#include "windows/messages/question_window.h"

namespace brumvale {

/// Asks whether to quit the game.
class ExitWindow : public QuestionWindow {
public:
    void Build() override;
    void Initialize();
    void OnOkClick();
};

} // namespace brumvale
