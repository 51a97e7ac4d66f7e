#pragma once

#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "server/launch/launch_step.h"

namespace brumvale {

class IGameController;

/// A step that puts fixed parts of the map on a field, the player's own or a friend's. The field and its
/// controller must last for as long as the step runs.
class FieldStep : public LaunchStep {
protected:
    enum class Place { IfFree, Forced };

    FieldStep(GameField& field, IGameController& controller) : _field(field), _controller(controller) {}

    /// Puts an item down, already built, and reports it to the controller. Null when it does not belong on
    /// a field or finds its cells taken.
    GameFieldObjectPtr addFieldObject(std::string_view itemId, Cell cell, Place place);
    virtual void OnCellsTaken() {}

    GameField& _field;
    IGameController& _controller;
};

} // namespace brumvale
