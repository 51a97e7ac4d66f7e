#pragma once

#include "server/launch/field_step.h"

namespace brumvale {

/// After the saved objects are loaded: lays the main road, its walls and signs and the forest trails, opens
/// the island to whoever holds a certificate, and finds out which buildings are joined to the road.
class ActionFillDefaultField final : public FieldStep {
public:
    static constexpr int NUM_OF_CHECK_BUILDINGS_PER_FRAME = 10;

    ActionFillDefaultField(IGameController& controller, GameField& field) : FieldStep(field, controller) {}

    void onActionFinish() override;
    void onActionKilled() override { _objects.clear(); }

private:
    void Start() override;
    void Update() override;
    void OnCellsTaken() override;
    void LayMainRoad();
    void generateRoadWall(int fromY, int toY);
    void UnlockIsland();

    GameFieldObjects _objects;
    size_t _checkIdx = 0;
};

} // namespace brumvale
