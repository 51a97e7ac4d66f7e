#pragma once

#include "engine/render/fwd.h"
#include "foundation/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/building_windows.h"
#include "windows/common/row_pool.h"

namespace brumvale {

/// One figure of the town, with its icon and its name.
class StatisticsWindowRowElement : public engine::Component {
public:
    void Build();
    void SetTexts(std::string title, std::string value);
    AssetIcon& Icon() const { return *_icon; }

private:
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _value;
    engine::Handle<AssetIcon> _icon;
};

/// The town's report card as it stood when the town hall was tapped, and the offer to upgrade that.
class StatisticsWindow : public WindowWithCloseButton, public IWindowFieldObjectUpgrade {
public:
    void Build() override;
    void Initialize(const GameFieldObjectPtr& building);

    GameFieldObjectPtr GetGameFieldObject() const override { return _gameFieldObject.lock(); }
    bool IsGameFieldObjectCanUpgrade() const;
    /// It cannot start an upgrade now, or ever.
    bool IsGameFieldObjectBusy() const;
    void UpgradeClickHandler() override;
    void ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) override;

    void afterWindowShown() override;
    void beforeWindowHidden() override;

private:
    void AddRows();
    void AddRow(const LibraryItemPtr& item, std::string title, std::string value);
    void AddRow(const engine::SpritePtr& sprite, std::string title, std::string value);
    AssetIcon& AddRow(std::string title, std::string value);

    RowPool<StatisticsWindowRowElement> _cache;
    engine::Handle<ButtonWithText> _upgradeButton;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
};

} // namespace brumvale
