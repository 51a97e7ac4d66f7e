#pragma once

#include <memory>
#include <vector>

namespace brumvale {

class Garage;
class GarageBuilding;
class NPCTargets;
class PathFinder;
class PathsPool;
class RoadGraph;
// Two classes share this name: the field's drives here, the game-wide facade below.
class TransportManager; // NOLINT(bugprone-forward-declaration-namespace)
class VehicleSprite;
class VehicleVO;
struct GarageData;
struct PathVO;

namespace transport {
class TransportManager; // NOLINT(bugprone-forward-declaration-namespace)
}

/// The steps of a drive, in order. All who asked for the same path share it.
using PathPtr = std::shared_ptr<const std::vector<PathVO>>;
using VehicleSpritePtr = std::shared_ptr<VehicleSprite>;
using VehicleVOPtr = std::shared_ptr<VehicleVO>;
using VehicleList = std::vector<VehicleVOPtr>;

} // namespace brumvale
