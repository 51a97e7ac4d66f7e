#pragma once

// Everything the field needs from the floors above it. The app puts one implementation of each interface into
// FieldLinks when a session starts. A slot may stay empty: the field then tells nobody, and takes each answer
// to be "no" or 0.

#include "content/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/scene.h"
#include "field/fwd.h"

#include <memory>
#include <string_view>

namespace brumvale {

class GameViewPort;
class Mission;

/// What the player is doing, and the steps in an object's life that the game has to carry out or report.
class FieldGameplay {
public:
    virtual ~FieldGameplay() = default;

    /// One of VantrelGlobals::MODE_*.
    virtual int gameMode() const = 0;
    /// One of VantrelGlobals::BUILD_MODE_*.
    virtual int buildMode() const = 0;
    /// Either may be null.
    virtual GameFieldObjectPtr objectInHand() const = 0;
    virtual GameViewPort* viewPort() const = 0;

    virtual void onGrowComplete(const GameFieldObjectPtr& plant) = 0;
    /// A building that needs nothing more is ready to open; ends in
    /// GameFieldObjectBuildingData::openBuilding.
    virtual void openBuilding(const GameFieldObjectPtr& building) = 0;
    /// A building has just been opened.
    virtual void onBuildingComplete(const GameFieldObjectPtr& building) = 0;
    /// Replaces the building by one of its next level.
    virtual void onUpgradeFinished(const GameFieldObjectPtr& building, const LibraryItemPtr& next) = 0;
    virtual void registerGeneratorBuildingPendingCollection(const GameFieldObjectPtr& building) = 0;
    /// A building has begun, or ceased, to wait for its opening or for the end of its upgrade.
    virtual void onBuildingAwaitsFinish(const GameFieldObjectPtr& building, bool waiting) = 0;
};

/// The player's goods, and the offers that buildings point out.
class FieldEconomy {
public:
    virtual ~FieldEconomy() = default;

    virtual int getResourceValue(std::string_view itemId) const = 0;
    virtual void modifyResourceValue(std::string_view itemId, int delta) = 0;
    /// Whether the warehouse has no room for that many. It shows no message.
    virtual bool LacksRoomFor(const LibraryItemPtr& item, int count) const = 0;
    virtual bool isAnyDiscountsActive() const = 0;
    virtual bool IsFortuneWheelUsedToday() const = 0;
};

/// The player's garages.
class FieldTraffic {
public:
    virtual ~FieldTraffic() = default;

    virtual int GetVehiclesOnDutyCountInGarage(const GameFieldObjectPtr& garage) const = 0;
    /// Adds to the Capacity of the player's Garage of that GarageType.
    virtual void ChangeGarageCapacity(PlayerSelf& player, int garageType, int delta) = 0;
};

/// The missions that watch the town, and their markers over buildings.
class FieldMissionWatch {
public:
    virtual ~FieldMissionWatch() = default;

    virtual void onPopulationChanged() = 0;
    virtual void onEnergyChanged() = 0;

    /// A marker that shows the icon and opens the mission's briefing when tapped. The field places it, and
    /// sets the triggers "Show" and "Warning" of the Animator on its node.
    virtual engine::Node& TakeMarker(const std::shared_ptr<Mission>& mission, engine::SpritePtr icon) = 0;
    /// Makes the marker show whether its mission is fulfilled.
    virtual void RefreshMarker(engine::Node& marker) = 0;
    virtual void ReturnMarker(engine::Node& marker) = 0;
};

/// The one place where the field is connected to the rest of the game.
class FieldLinks : public engine::System {
public:
    static FieldLinks& Get() { return engine::Scene::Get<FieldLinks>(); }

    std::shared_ptr<FieldGameplay> gameplay;
    std::shared_ptr<FieldEconomy> economy;
    std::shared_ptr<FieldTraffic> traffic;
    std::shared_ptr<FieldMissionWatch> missions;
};

} // namespace brumvale
