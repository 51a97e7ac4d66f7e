#pragma once

#include "ui/window/window_with_close_button.h"
#include "windows/bonuses/daily_bonus_window_item.h"

#include <vector>

namespace brumvale {

/// Shows where today is in the cycle of daily gifts, and hands out today's.
class DailyBonusWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void OnTakeClick();

    void beforeWindowShown() override;

    engine::Signal<> TakeClick;
    /// From 1.
    int CurrentDay = 1;

private:
    engine::Handle<engine::Label> _description;
    std::vector<engine::Handle<DailyBonusWindowItem>> _items;
    engine::Handle<ButtonWithText> _takeButton;
};

} // namespace brumvale
