#pragma once

#include "field/extensions/game_field_object_extension.h"

namespace brumvale {

struct LibraryItemGrowDataRow;

/// The growth of a crop or a tree: its state, and the picture that goes with the time since planting.
class GameFieldObjectGrowData : public GameFieldObjectExtension {
public:
    /// The state while a harvest is under way; nothing changes with time in it.
    static constexpr int kStateHarvesting = 99;

    explicit GameFieldObjectGrowData(GameFieldObject& owner);

    /// The unix second of planting, or of a tree's last harvest.
    double seedTime = 0;
    /// Seconds from then until it is ripe.
    double growTime = 0;
    /// The stage whose picture is shown; null before the first update.
    const LibraryItemGrowDataRow* visualState = nullptr;
    /// Oil has been set aside for its harvest.
    bool IsOilReserved = false;

    /// One of VantrelGlobals::STATE_PLANT_*.
    int state() const { return _state; }
    void setState(int state) { _state = state; }

    /// Below 1 while it grows, 1 once it is ripe, 2 once it has withered.
    double getGrowProgress();
    /// The two parts of what getGrowProgress last gave.
    double progress() const { return _progress; }
    double witherProgress() const { return _witherProgress; }

    /// Brings state and picture up to the game clock.
    void updateVisualState();
    /// Only the picture, and without effects, so that a loaded plant need not wait for its turn to look
    /// right. Returns whether it changed.
    bool ShowStage();

    bool canWither() const;
    /// It is still growing.
    bool canBoost();
    bool isReady() const;
    bool isWithered() const;
    bool canClick() const;

    void kill() override;

private:
    void Ripen();
    void WitherIfDue();
    bool IsGrowing() const;
    void AnimateOnField(bool growEffect) const;

    int _state;
    double _progress = 0;
    double _witherProgress = 0;
};

} // namespace brumvale
