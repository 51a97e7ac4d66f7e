#pragma once

#include "engine/widgets/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <string>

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

private:
    /// Shows a plain page in the game and opens any other in the browser; where neither can be done, the
    /// player is at least shown where it is.
    void OpenPage(const std::string& url, const std::string& title);
    void ShowAddress(const std::string& url);

    engine::Handle<engine::Label> _addressText;
};

} // namespace brumvale
