#pragma once

#include "server/launch/field_step.h"

namespace brumvale {

/// Before the saved objects are loaded: reserves the map's special places and opens the sectors that are
/// open from the start.
class ActionPrepareField final : public FieldStep {
public:
    ActionPrepareField(GameField& field, IGameController& controller) : FieldStep(field, controller) {}

    void onActionFinish() override;

private:
    void Start() override;
    void addTags();
};

} // namespace brumvale
