#pragma once

#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "foundation/fwd.h"
#include "ui/window/window_base.h"

#include <cstdint>

namespace brumvale {

/// Floats over a busy building or a growing plant, counts its time down and offers to finish at once: for
/// premium currency, or for one fertiliser. It closes itself when the wait is over.
class BuildingSpeedupWindow : public WindowBase {
public:
    void Build() override;
    void Initialize(const GameFieldObjectPtr& gameFieldObject);
    /// In premium currency; 0 without a building.
    int GetBuildingSpeedUpPrice(std::uint32_t secondsLeft) const;

    void OnSpeedupBuildingClick();
    void OnSpeedupGrowingPlantClick();

    void OnLateFrame() override;
    void afterWindowShown() override;
    void onFaderClick() override;

private:
    void InitializeAsBuilding(const GameFieldObject& building);
    void InitializeAsGrowingPlant();
    /// Each returns whether there is still something to wait for.
    bool UpdateCountdown();
    bool UpdateBuilding(const GameFieldObject& building);
    bool UpdateGrowingPlant(const GameFieldObject& plant);
    void ShowTime(double secondsLeft, double duration);
    void Finish();

    engine::Handle<PopupAnchor> _anchor;
    engine::Handle<engine::Label> _title;
    engine::Handle<ProgressMeter> _timerText;
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<ButtonWithPrice> _speedupBuildingButton;
    engine::Handle<ButtonWithPrice> _speedupGrowinfPlantButton;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    /// The BuildingState whose end is waited for.
    int _operation = 0;
    int _price = 0;
};

} // namespace brumvale
