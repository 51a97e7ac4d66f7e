#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "field/game_field_mask.h"
#include "field/geometry/cell.h"
#include "field/safe_target.h"
#include "foundation/display/display_object_container.h"
#include "foundation/geometry/point.h"
#include "foundation/time/runtime.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumvale {

class DrawOrder;

/// One farm, the player's own or a friend's: the objects that stand on it, the cells they cover, the bought
/// land and the reserved areas, together with the display layers that draw it. Make it with make_shared.
///
/// Whoever adds, moves or removes objects calls `sort` afterwards. Each section below is defined in the
/// game_field_<duty>.cpp that it names.
class GameField : public FSprite, public IRuntime, public ISafeTargetProvider {
public:
    static constexpr int CAN_PLACE_UNDEFINED = 0;
    static constexpr int CAN_PLACE_OK = 1;
    static constexpr int CAN_PLACE_WRONG_TAG = 2;
    /// Some cell is not on bought land.
    static constexpr int CAN_PLACE_NO_EXTENSION = 3;
    static constexpr int CAN_PLACE_FIELD_OCCUPIED = 4;

    GameField();
    ~GameField() override;

    /// The display position of a cell; the height plays no part.
    static Point3D isoToScreen(const Point3D& iso);

    GameFieldMask& Mask() { return _mask; }
    const GameFieldMask& Mask() const { return _mask; }
    TagCheckers& taggedSectors() const { return *_taggedSectors; }
    PlaceFinder& GetPlaceFinder() const { return *_placeFinder; }
    /// Holds the objects, back to front.
    const FSpritePtr& containerObjects() const { return _containerObjects; }
    /// For what flies above them.
    const FSpritePtr& containerAir() const { return _containerAir; }
    const FSpritePtr& containerParticles() const { return _containerParticles; }

    /// Puts the object on the field at its cell, without testing the place; dirt under it is removed. With
    /// `noMask` it takes up no room.
    void addObject(const GameFieldObjectPtr& obj, bool noMask = false);
    /// The same at a display index; -1 is the front.
    void addObjectAt(GameFieldObjectPtr obj, bool noMask, int childIndex);
    /// Adds a new object as a saved line, split at "|", describes it. A malformed line is logged and gives
    /// false; nothing is added then, but its id still counts as taken.
    bool parseAndAddObject(const GameFieldObjectPtr& obj, std::uint32_t id,
                           const std::vector<std::string>& parameters, bool noMask = false);
    /// The new object takes the old one's place in the draw order.
    void replaceObjectWith(GameFieldObjectPtr from, GameFieldObjectPtr to, bool noMask = false);
    /// Ignores an object that is not on the field. It can be added again; to be rid of it, `kill` it next.
    void removeObject(GameFieldObjectPtr obj);
    /// Kills and removes every object. The field is of no use afterwards.
    void destroy();
    /// Orders the objects by depth. The argument makes no difference: a sort keeps nothing for the next.
    void sort(bool saveSorter = false);

    /// In the order of adding. It changes with the field: walk `children` when the loop may add or remove.
    const GameFieldObjects& getAllObjects() const { return _objects; }
    GameFieldObjects children() const { return _objects; }
    int getObjectsCount() const { return static_cast<int>(_objects.size()); }
    /// Those of them that are buildings, and those that mark a bought sector, in the same order; kept as
    /// objects come and go, so that what asks after them does not walk every object of a big farm.
    const GameFieldObjects& getAllBuildings() const { return _buildings; }
    const GameFieldObjects& getAllLands() const { return _lands; }
    /// These two give null when there is none.
    GameFieldObjectPtr getObjectByIndex(int idx) const;
    GameFieldObjectPtr getObjectByObjectId(std::uint32_t objectId) const;

    /// Ticks the objects on the update list: those that show a construction site.
    void update() override;
    void AddObjectToUpdateList(GameFieldObject& obj);
    void RemoveObjectFromUpdateList(GameFieldObject& obj);

    /// Whether objects show their animated pictures.
    bool animationEnabled() const { return _animationEnabled; }
    void setAnimationEnabled(bool enabled);
    /// Applies the player's animation setting.
    void onGameInitialized();

    // ---- land: a sector is named by its corner cell

    bool isSectorBuyed(int x, int y) const;
    /// The Direction of a bought neighbour, or Direction::UNDEFINED.
    int getAdjacentSector(int x, int y) const;
    bool isAdjacentSectorBuyed(int x, int y) const;
    /// Whether the sector is part of the map at all.
    static bool avaliableTerritoryAt(int x, int y);
    /// On the map and next to bought land; it may be bought already.
    bool canBuySector(int x, int y) const;
    /// The corner of the nearest sector for sale; the point itself when there is none.
    engine::Vec2 getClosestAvailableForBuyingSector(engine::Vec2 isoPoint) const;
    /// Applies the best island certificate that the player holds; any other id does nothing.
    void TryToUnlockIsland(std::string_view certificateId);

    // ---- placement: the object must be off the mask unless said otherwise

    /// Whether it may stand at its cell. In `buyMode` a higher level must stand exactly on the level below.
    bool canPlaceObject(const GameFieldObjectPtr& obj, bool buyMode);
    /// One of CAN_PLACE_*.
    int lastCanPlaceResult() const { return _lastCanPlaceResult; }
    /// These three move the object to a free place, if they find one, and the view to the object in hand.
    bool findEmptySpace(const GameFieldObjectPtr& obj);
    /// The next place in a row of purchases.
    bool findSerialSpace(const GameFieldObjectPtr& obj);
    /// For an object that is on the mask. Success leaves it off the mask, for the caller to put down.
    bool findEmptySpaceNearRoad(const GameFieldObjectPtr& obj);
    void AddLastSerialPoint(int x, int y);
    void RefreshSerialPoints();
    /// Where the next crop goes when there is no dirt.
    void SetLastHarvestPoint(int x, int y);

    // ---- roads

    /// The piece whose segment counts as "connected"; null before the main road is laid.
    GameFieldObjectPtr MainRoad() const;
    /// A road piece that touches a side of the object and lies in the segment of `linkedWithRoad` (any, when
    /// that is null); null when there is none.
    GameFieldObjectPtr getConnectedRoad(const GameFieldObjectPtr& obj,
                                        const GameFieldObjectPtr& linkedWithRoad) const;
    /// Works out anew whether, and through which piece, a building is joined to the main road.
    void checkBuildingForRoads(const GameFieldObjectPtr& obj) const;
    /// The same for the buildings beside a piece that is itself joined to it.
    void checkRoadForConnectedBuildings(const GameFieldObjectPtr& road) const;
    /// What stands off the object's sides up to that distance, once for each cell.
    GameFieldObjects getConnectedObjects(const GameFieldObjectPtr& obj, int distance) const;
    /// The pieces where pedestrians can cross. It resets the pedestrian counts of every crosswalk.
    GameFieldObjects Crosswalks() const;
    /// The corners of the pieces that would join a building on the mask to the main road, from the building
    /// outward; empty when there is no way, or nothing to build.
    std::vector<Cell> constructRoadPathTo(const GameFieldObjectPtr& obj, int maxSteps);

    // ---- queries

    /// The first object of the item or, with `otherLvls`, of any level of its chain; or null.
    GameFieldObjectPtr GetObjectByLibraryItem(std::string_view libraryItemId, bool otherLvls) const;
    /// These two go through the catalogue, so during a visit they list the buildings of both fields.
    GameFieldObjects getBuildingObjectsByTypes(const std::vector<int>& buildingTypes) const;
    GameFieldObjects getBuildingObjectsByType(int buildingType) const;
    /// The factories that can make the item, once for each such recipe.
    GameFieldObjects getBuildingsProduced(std::string_view libraryItemId) const;
    GameFieldObjects getAllGarageBuildings() const;
    /// Newest first.
    GameFieldObjects GetAllElectricityBuildings() const;
    /// Those that are producing.
    GameFieldObjects GetAllActiveBuildings() const;
    /// A crop or tree on one of the four beds around the cell, or null.
    GameFieldObjectPtr FindNeighbourCellPlant(Cell3 pt) const;
    /// A building whose place adjoins this one's, or null.
    GameFieldObjectPtr FindNeighbourBuilding(const GameFieldObjectPtr& building) const;
    /// Draws one building, and gives it if its output is waiting.
    std::shared_ptr<ISafeTarget> GetSafeTarget() override;

    // ---- picking

    /// Works out which object or vehicle a tap on these display objects meant. A road and the vehicle on it
    /// are picked together.
    void checkObjectsUnderCursor(const std::vector<DisplayObjectPtr>& hits);
    GameFieldObjectPtr objectUnderCursor() const { return _objectUnderCursor.lock(); }
    void setObjectUnderCursor(const GameFieldObjectPtr& obj);
    FieldVehicleSpritePtr vehicleUnderCursor() const { return _vehicleUnderCursor.lock(); }
    void setVehicleUnderCursor(const FieldVehicleSpritePtr& vehicle);
    /// Whether what is picked is highlighted.
    bool highlightEnabled() const { return _highlightEnabled; }
    void setHighlightEnabled(bool enabled);

private:
    FSpritePtr AddContainer(const char* name);
    void RemoveDirtUnder(const GameFieldObject& obj);
    void Display(const GameFieldObjectPtr& obj, int childIndex);
    void RegisterId(const GameFieldObjectPtr& obj);
    void OpenSector(const GameFieldObject& land);
    void OpenIslandAreas();
    int TestPlace(const GameFieldObject& obj, bool buyMode) const;

    GameFieldMask _mask;
    std::unique_ptr<TagCheckers> _taggedSectors;
    std::unique_ptr<PlaceFinder> _placeFinder;
    /// The order of the last sort, from which the next starts.
    std::unique_ptr<DrawOrder> _drawOrder;
    GameFieldObjects _objects;
    GameFieldObjects _buildings;
    GameFieldObjects _lands;
    std::unordered_map<std::uint32_t, GameFieldObjectPtr> _objectsByObjId;
    std::vector<engine::Handle<GameFieldObject>> _updatingObjectsList;
    FSpritePtr _containerGround;
    FSpritePtr _containerGround2;
    FSpritePtr _containerObjects;
    FSpritePtr _containerAir;
    FSpritePtr _containerParticles;
    std::weak_ptr<GameFieldObject> _objectUnderCursor;
    std::weak_ptr<FieldVehicleSprite> _vehicleUnderCursor;
    int _lastCanPlaceResult = CAN_PLACE_UNDEFINED;
    bool _highlightEnabled = true;
    bool _animationEnabled = true;
};

} // namespace brumvale
