#pragma once

#include "content/records/price_vo.h"
#include "foundation/core/cache.h"
#include "ui/window/window_with_close_button.h"
#include "windows/level_up/level_up_window_new_available_item.h"

#include <optional>

namespace brumvale {

/// Celebrates one new level and shows what it unlocks. However it is closed, it pays the level's reward once.
class LevelUpWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(int level);
    void CloseWindow() { OnCloseClick(); }

    void afterWindowShown() override;
    void beforeWindowHidden() override { GenerateLevelUpBonus(); }
    void afterWindowHidden() override;
    void onFaderClick() override { CloseWindow(); }

private:
    void ShowNewItems();
    void GenerateLevelUpBonus();

    engine::Handle<engine::Label> _levelText;
    engine::Handle<engine::Label> _congratulations;
    engine::Handle<engine::Label> _rewardCaption;
    engine::Handle<PriceSprite> _reward;
    engine::Handle<engine::Node> _newItems;
    engine::Handle<engine::Label> _newItemsCaption;
    engine::Handle<engine::ScrollView> _newItemsList;
    engine::Handle<ButtonWithText> _okButton;
    engine::Handle<ButtonWithText> _shareButton;
    int _level = 0;
    /// Empty once it is paid.
    PriceList _bonus;
    std::optional<Cache<LevelUpWindowNewAvailableItem>> _cache;
};

} // namespace brumvale
