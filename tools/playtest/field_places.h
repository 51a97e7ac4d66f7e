#pragma once

#include "field/fwd.h"
#include "playtest/target.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale::playtest {

/// The uppermost object that covers the cell, the one in hand first; null on bare land.
GameFieldObjectPtr ObjectOn(Cell cell);
/// Of the middle of the cell's ground.
engine::Vec2 ScreenPointOf(Cell cell);
/// The point nearest to the cell at which the picture of its object is hit; on a bare cell, its ground.
Aim AimAtCell(Cell cell, Purpose purpose);
/// What keeps the pointer from the field at this screen point, or nothing.
std::optional<std::string> Cover(engine::Vec2 point, Purpose purpose);
/// Puts the camera over the middle of these cells.
void LookAt(const std::vector<Cell>& cells);

} // namespace brumvale::playtest
