/*
 * Connects objects with the systems that must know of them when they join the field, and
 * disconnects them when they leave: garages, roads, growth, buildings, citizens and the town's
 * balances. onFieldObjectAddedImpl and onFieldObjectRemoved are the two entries, and each kind of
 * object passes through the helpers that fit it. The flags takeRes and releaseRes decide whether
 * the balances in _playerSelf change as well; a move leaves them alone, so the two must be paired.
 * TakeResources and ReleaseResources are mirror images, with a reverse flag passed down to the
 * same methods.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/building_data.h"
#include "field/extensions/connectable.h"
#include "field/extensions/grow_data.h"
#include "field/extensions/modifiers_data.h"
#include "field/game_field.h"
#include "field/grow_manager.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "fieldview/life/citizens_manager.h"
#include "gameplay/controller/game_controller.h"
#include "transport/facade/transport_manager.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {
namespace {

using State = BuildingState;

/// From the start of an upgrade until it is finished, the town carries the next level's consumption.
bool IsUpgrading(int state) {
    return state == State::UPGRADING || state == State::UPGRADING_SPEEDUP ||
           state == State::READY_FOR_OPENING_AFTER_UPGRADE;
}

// Covers first construction as well as upgrades, up to the moment when the building waits to be
// opened.
bool IsBeingBuilt(int state) {
    return state == State::NEW || state == State::SPEEDUP || IsUpgrading(state) ||
           state == State::READY_FOR_OPENING;
}

// The range test relies on the numeric order of the vehicle states, so a state inserted between
// fuelling and collecting would count as standing here too.
bool StandsAtItsBuilding(const VehicleVO& vehicle) {
    return vehicle.state() == VehicleVO::STATE_READY_TO_COLLECT_REWARD ||
           (vehicle.state() >= VehicleVO::STATE_WAITING_FOR_FUELING &&
            vehicle.state() <= VehicleVO::STATE_COLLECTING);
}

void ShowSpecialTransport(const GameFieldObjectPtr& object) {
    using Delivery = GameFieldObjectBuildingData::SpecialTransportState;
    // Without a special vehicle for the building, its delivery state is left as it is.
    if (const auto vehicle = transport::TransportManager::Instance().GetSpecialTransportForBuilding(object)) {
        object->buildingData()->SetSpecialTransportState(StandsAtItsBuilding(*vehicle) ? Delivery::Waiting
                                                                                       : Delivery::OnDuty);
    }
}

// The road joins the network before its surroundings are updated, and citizens' paths are
// refreshed last, when the links are in place.
void RegisterRoad(const GameFieldObjectPtr& road, bool refreshSegment) {
    TransportManager::Current().addRoad(road, refreshSegment);
    road->roadData()->updateRoadsAround(true);
    CitizensManager::Instance().RefreshPaths();
}

void UnregisterRoad(const GameFieldObjectPtr& road) {
    const GameFieldObjectRoadData& piece = *road->roadData();
    // The links are copied before the road is removed, so the loop below still knows the
    // neighbours whatever removeRoad leaves in the piece. A side without a road is an empty link
    // and is skipped.
    const std::array neighbours{piece.nw, piece.ne, piece.se, piece.sw};
    TransportManager::Current().removeRoad(road);
    for (const GameFieldObjectRoadData::Link& neighbour : neighbours) {
        if (neighbour) {
            neighbour->updateRoadsAround(false);
        }
    }
    CitizensManager::Instance().RefreshPaths();
}

void RegisterPlant(const GameFieldObjectPtr& plant) {
    GameFieldObjectGrowData& growth = *plant->growData();
    // Only a plant that was never placed is moved to the placed state. One that onPlaceObject has
    // just set growing, or one that was growing before, keeps its state.
    if (growth.state() == VantrelGlobals::STATE_PLANT_NOT_PLACED) {
        growth.setState(VantrelGlobals::STATE_PLANT_PLACED);
        growth.updateVisualState();
    }
    GrowManager::instance().registerGrowingObject(plant);
}

// The delivery state matters only while work goes on, and it is set before the icon is updated.
// The field then looks for roads near the building.
void RegisterBuilding(const GameFieldObjectPtr& building, const GameField& field) {
    if (IsBeingBuilt(building->buildingData()->state())) {
        ShowSpecialTransport(building);
    }
    building->buildingData()->updateStateIcon();
    GrowManager::instance().registerBuilding(building);
    field.checkBuildingForRoads(building);
    CitizensManager::Instance().RefreshPaths();
}

// Only the first vehicle of the pad is considered, and it is attached only when idle; one that is
// away or busy is not drawn on the pad.
void ParkAircraft(const GameFieldObjectPtr& pad) {
    const VehicleList aircraft = TransportManager::Current().getVehiclesInGarage(pad);
    if (!aircraft.empty() && aircraft.front()->state() == VehicleVO::STATE_IDLE) {
        pad->AddAttachedVehicleSprite(aircraft.front()->vehicleSprite());
    }
}

} // namespace

void GameController::onFieldObjectAdded(const GameFieldObjectPtr& object) {
    onFieldObjectAddedImpl(object, true, true);
}

// Registration comes first and resources after it. Pass takeRes as false for an object whose share
// of the town's balances was never given back, as after a move; true would charge the town twice.
void GameController::onFieldObjectAddedImpl(const GameFieldObjectPtr& object, bool takeRes,
                                            bool refreshRoadSegment) {
    const int garageType = object->libraryItem()->garageType();
    if (garageType != GarageType::NOT_GARAGE) {
        TransportManager::Current().registerGarage(object);
    }
    if (object->isRoad()) {
        RegisterRoad(object, refreshRoadSegment);
    }
    if (object->growData()) {
        RegisterPlant(object);
    }
    if (object->buildingData()) {
        RegisterBuilding(object, *_field);
    }
    GameFieldObjectConnectable::onObjectAdded(object, *_field);
    object->setHideProgress(0);
    if (takeRes) {
        TakeResources(object);
    }
    // Parking comes late because it asks the transport manager for the vehicles of this pad, which
    // was registered as a garage at the top.
    if (garageType == GarageType::HELIPAD || garageType == GarageType::AEROSTAT) {
        ParkAircraft(object);
    }
}

// With releaseRes false the object leaves the field but keeps its share of the balances, its
// nearest road and its pending collection. A null object is ignored.
void GameController::onFieldObjectRemoved(const GameFieldObjectPtr& object, bool releaseRes) {
    if (!object) {
        return;
    }
    if (releaseRes && object->buildingData()) {
        object->buildingData()->setNearestRoadConnectedToMain(nullptr);
        unregisterGeneratorBuildingPendingCollection(object);
    }
    if (object->libraryItem()->isGarage()) {
        TransportManager::Current().unregisterGarage(object);
    }
    if (object->isRoad()) {
        UnregisterRoad(object);
    }
    GameFieldObjectConnectable::onObjectRemoved(object, *_field);
    GrowManager::instance().unregisterGrowingObject(object);
    GrowManager::instance().unregisterBuilding(object);
    if (releaseRes) {
        ReleaseResources(object);
    }
}

// An upgrading building counts twice: its present modifiers first, then the extra consumption of
// the next level.
void GameController::TakeResources(const GameFieldObjectPtr& object) {
    processModifiers(object, false);
    processGarage(object, false);
    if (object->buildingData() && IsUpgrading(object->buildingData()->state())) {
        processModifiresForUpgrade(object, false);
    }
}

// Undoes TakeResources in the opposite order. The state is read again here, so the extra
// consumption is given back only if the building is still upgrading; code that ends an upgrade has
// to account for it.
void GameController::ReleaseResources(const GameFieldObjectPtr& object) {
    if (object->buildingData() && IsUpgrading(object->buildingData()->state())) {
        processModifiresForUpgrade(object, true);
    }
    processModifiers(object, true);
    processGarage(object, true);
}

void GameController::processModifiers(const GameFieldObjectPtr& object, bool reverse) {
    if (GameFieldObjectModifiersData* modifiers = object->modifiersData()) {
        modifiers->processAll(*_playerSelf, reverse);
    }
}

// Only an item with a positive capacity has a place in a garage. Adding waits until the building's
// modifiers are active, while removal has no such condition, so a building can be taken out in any
// state.
void GameController::processGarage(const GameFieldObjectPtr& object, bool reverse) {
    const auto& modifiers = object->libraryItem()->modifierData;
    Garage* garage =
        modifiers && modifiers->capacity > 0 ? _playerSelf->getGarageByType(modifiers->garageType) : nullptr;
    if (!garage) {
        return;
    }
    if (reverse) {
        garage->RemoveBuilding(object);
    } else if (object->isModifiersActiveFinished()) {
        garage->AddBuilding(object);
    }
    garage->sortBuildingsById();
}

// Charges the town for the next level's consumption while the upgrade is still running. An item
// with no next level, or a next level without modifiers, changes nothing.
void GameController::processModifiresForUpgrade(const GameFieldObjectPtr& object, bool reverse) {
    using Modifiers = LibraryItemModifierData;
    const LibraryItemPtr& item = object->libraryItem();
    const LibraryItemPtr next = Library::instance().getItemById(item->child_id);
    if (!next || !next->modifierData) {
        return;
    }
    const Modifiers before = item->modifierData ? *item->modifierData : Modifiers{};
    const Modifiers& after = *next->modifierData;
    const auto charge = [&](int Modifiers::*kind, TypeConsumerProducer& balance) {
        // Negative values are consumption, and only the difference is charged, because
        // processModifiers deals with the present level. Going from -10 to -15 adds -5. A next
        // level that produces is skipped, so its gain is not counted before the upgrade is
        // finished.
        if (after.*kind < 0) {
            balance.addValue(after.*kind - before.*kind, reverse);
        }
    };
    charge(&Modifiers::population, _playerSelf->population);
    charge(&Modifiers::electricity, _playerSelf->electricity);
    charge(&Modifiers::commerce, _playerSelf->commerce);
    charge(&Modifiers::government, _playerSelf->government);
}

} // namespace brumvale
