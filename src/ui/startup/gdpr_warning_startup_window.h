#pragma once

#include "ui/window/window_with_close_button.h"

namespace brumvale {

/// Welcomes a new player and asks them to accept the terms. The only way on is to agree, which is stored.
class GDPRWarningStartupWindow final : public WindowWithCloseButton {
public:
    static constexpr const char* kAcceptedKey = "LicenceAgreementAccepted";

    engine::Callback OnAgree;

    void Build() override;
    bool CanClose() const override { return false; }

    void HandlerEULAClick();
    void handlerPolicyClick();
    void HandlerOk();

    void beforeWindowShown() override;
    void afterWindowHidden() override;
    void onFaderClick() override {}
};

} // namespace brumvale
