#pragma once

// What the game presents once play has started, one thing after another.

#include "foundation/actions/action.h"

namespace brumvale {

/// Queues the actions below, in that order, on the background queue.
void StartBackgroundActions();

/// Opens a window for each bonus that waits for the player.
class ActionCheckForBonusLink final : public Action {
public:
    void onActionStart() override;
};

/// Lets the store hand over the purchases that it delivered before the game was loaded.
class ActionCheckPendingPurchase final : public Action {
public:
    void onActionStart() override;
};

class ActionShowNotifications final : public Action {
public:
    void onActionStart() override;
};

/// The game has no bonus mission to check for.
class ActionCheckForBonusMission final : public Action {
public:
    void onActionStart() override { finishAction(); }
};

/// Marks a power building when a daily bonus is due.
class ActionCheckForDailyBonus final : public Action {
public:
    void onActionStart() override;
};

/// Shows a new period of free oil and then the discounts, each after the one before it was closed.
class ActionShowNewsAndDiscounts final : public Action {
public:
    static constexpr const char* kFreeOilShownKey = "LastFreeOilWindowShown";

    void onActionStart() override;
    void onActionFinish() override;

private:
    void showNextDiscountWindowOrFinish();
};

/// Announces the coming missions, and holds the queue until the player has closed every window.
class ActionShowAnnouncements final : public Action {
public:
    void onActionStart() override;
    void onActionFinish() override;
};

class ActionShowFortuneWheelWindow final : public Action {
public:
    void onActionStart() override;
};

class ActionStartNewMissions final : public Action {
public:
    void onActionStart() override;
};

} // namespace brumvale
