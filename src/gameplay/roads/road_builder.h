#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"

#include <optional>
#include <vector>

namespace brumvale {

class AbstractMissionRequirementForFieldObject;

/// Lays unpaid roads on the field as the pointer moves, lets a gesture erase them again, and in the end buys
/// them all or takes them all away. A tutorial may prescribe the cells and their order. There is one for the
/// life of the program: Game::Facade::GetRoadBuilder().
class RoadBuilder : public engine::Tracked {
public:
    /// What the current gesture does; its first cell that is free or holds an unpaid road decides.
    enum class ModeEnum { Unknown, Draw, Erase };

    /// Forgets the unpaid roads, which stay where they are, and the tutorial.
    void Reinitialize();

    /// Points are iso.
    void OnBeginDrag(engine::Vec3 point);
    void OnDrag(engine::Vec3 point);
    /// Stops at the first road that the player cannot pay for; the rest stay unpaid.
    void ConfirmBuild();
    void CancelBuild();
    /// The unpaid road at that cell, or null.
    GameFieldObjectPtr GetRoadAdded(int x, int y) const;

    AbstractMissionRequirementForFieldObject* Requirement() const;
    /// Its tutorial cells, if it has any, become the only ones that take a road.
    void SetRequirement(AbstractMissionRequirementForFieldObject* requirement);
    bool TutorialMode() const { return _roadPositions.has_value(); }
    bool CanConfirm() const { return !GetNextRoadPosition(); }
    /// The first tutorial cell without a road.
    std::optional<Cell> GetNextRoadPosition() const;
    /// Points the help arrow at that cell, or at the confirm button when none is left.
    void CheckTutorial();

private:
    bool IsOnTutorialCell(GameFieldObject& road) const;
    void Draw(GameFieldObjectPtr road);
    void Erase(const GameFieldObjectPtr& road);
    /// On the road panel: why the road in hand cannot be drawn where it is, one of the field's CAN_PLACE_*.
    void SayWhyNot(const GameFieldObject& road, int refusal) const;
    void ShowPrice() const;

    engine::Handle<AbstractMissionRequirementForFieldObject> _requirement;
    std::optional<std::vector<Cell>> _roadPositions;
    /// The field owns them.
    std::vector<std::weak_ptr<GameFieldObject>> _addedRoads;
    ModeEnum _mode = ModeEnum::Unknown;
};

} // namespace brumvale
