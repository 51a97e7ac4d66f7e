#pragma once

#include <memory>
#include <vector>

namespace brumvale {

class FieldVehicle;
class FieldVehicleSprite;
class GameField;
class GameFieldGroundSprite;
class GameFieldMask;
class GameFieldObject;
class GameFieldObjectAdditionalBonusData;
class GameFieldObjectBuildingData;
class GameFieldObjectConnectable;
class GameFieldObjectFriendData;
class GameFieldObjectGrowData;
class GameFieldObjectModifiersData;
class GameFieldObjectRoadData;
class GrowManager;
class InitialFieldData;
class PlaceFinder;
class RoadSegmentVO;
class TagChecker;
class TagCheckerMask;
class TagCheckers;
struct Cell;

using FieldVehiclePtr = std::shared_ptr<FieldVehicle>;
using FieldVehicleSpritePtr = std::shared_ptr<FieldVehicleSprite>;
using GameFieldPtr = std::shared_ptr<GameField>;
using GameFieldGroundSpritePtr = std::shared_ptr<GameFieldGroundSprite>;
using GameFieldObjectPtr = std::shared_ptr<GameFieldObject>;
using GameFieldObjectBuildingDataPtr = std::shared_ptr<GameFieldObjectBuildingData>;
using GameFieldObjectGrowDataPtr = std::shared_ptr<GameFieldObjectGrowData>;
using GameFieldObjectRoadDataPtr = std::shared_ptr<GameFieldObjectRoadData>;
using RoadSegmentVOPtr = std::shared_ptr<RoadSegmentVO>;

using GameFieldObjects = std::vector<GameFieldObjectPtr>;

} // namespace brumvale
