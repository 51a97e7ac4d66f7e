#pragma once

#include <memory>
#include <vector>

namespace brumvale {

class Garage;
class GarageBuilding;
class PathFinder;
class PathsPool;
class RoadGraph;
class TransportManager;
class VehicleSprite;
class VehicleVO;
struct GarageData;
struct PathVO;

namespace transport {
class TransportManager;
}

/// The steps of a drive, in order. All who asked for the same path share it.
using PathPtr = std::shared_ptr<const std::vector<PathVO>>;
using VehicleSpritePtr = std::shared_ptr<VehicleSprite>;
using VehicleVOPtr = std::shared_ptr<VehicleVO>;
using VehicleList = std::vector<VehicleVOPtr>;

} // namespace brumvale
