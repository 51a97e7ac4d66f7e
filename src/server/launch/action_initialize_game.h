#pragma once

#include "foundation/actions/complex_action.h"
#include "server/launch/stopwatch.h"

namespace brumvale {

class GameController;
class GameField;

/// The launch chain: the steps that take a signed-in player to a loaded field, one after another.
class ActionInitializeGame final : public ComplexAction {
public:
    ActionInitializeGame(GameController& controller, GameField& field);

    void onActionFinish() override;
    void onActionKilled() override;

protected:
    void onCurrentActionCanceled(const ActionPtr& current) override;

private:
    /// Asks for all three content files at once, so that their downloads overlap.
    void handlerVTApiInitialized();
    void ForgetApiStep();

    ActionPtr _actionInitializeVTApi;
    Stopwatch _stopwatch;
};

} // namespace brumvale
