#pragma once

#include "ui/window/window_with_close_button.h"

#include <cstdint>

namespace brumvale {

/// Announces a period of free fuel and counts down to its end.
class FreeOilWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(std::uint32_t startTime, std::uint32_t duration);
    void OnOkClick() { OnCloseClick(); }

    void OnFrame() override { ShowTimeLeft(); }

private:
    void ShowTimeLeft();

    engine::Handle<ButtonWithText> _okButton;
    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<engine::Label> _countDownText;
    std::uint32_t _finishTime = 0;
};

} // namespace brumvale
