#pragma once

#include "windows/messages/question_window.h"

#include <cstdint>

namespace brumvale {

/// Asks whether to download more data. Neither answer closes it: that is left to the listeners.
class DownloadConfirmationWindow : public QuestionWindow {
public:
    void Build() override;
    /// Takes a count of bytes, and drops the listeners of the last opening.
    void Initialize(std::int64_t size);
    void ClearEvents();

    void OnOkClick() { OkClick.Emit(); }
    void OnCancelClick() { CancelClick.Emit(); }

    engine::Signal<> OkClick;
    engine::Signal<> CancelClick;
};

} // namespace brumvale
