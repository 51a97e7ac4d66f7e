/*
 * Sets up the fixture that the transport tests run on: a field, the transport manager bound to it,
 * a listed player and a small catalogue of garages and vehicles. A test usually lays road with Lay
 * or LayMainRoad, puts up a garage beside it with Build, and gives the player vehicles with Own.
 * Play then moves the game on frame by frame, while Drivers, At and Road read back what the field
 * holds. PathOver stands apart from the fixture and turns road pieces straight into a path, with
 * no search.
 */
#pragma once

#include "content/catalogue/library_item.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "field/roads/road_data.h"
#include "support/field_test.h"
#include "transport/facade/transport_manager.h"
#include "transport/garages/garage.h"
#include "transport/roads/path_vo.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/stored_vehicle.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

/// The pieces as a path, in that order, as the search would give it.
inline PathPtr PathOver(const std::vector<GameFieldObjectPtr>& pieces) {
    // The vector has its full size before the loop because the steps point at each other inside
    // it; growing it later could move them and leave prev and next dangling. Three pieces give
    // steps 0, 1 and 2, where step 0 has no prev and step 2 no next. No pieces give an empty path.
    // The links last only as long as the returned path does.
    auto path = std::make_shared<std::vector<PathVO>>(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        PathVO& step = (*path)[i];
        step.road = pieces[i]->roadData();
        step.x = pieces[i]->isoX();
        step.y = pieces[i]->isoY();
        step.prev = i > 0 ? &(*path)[i - 1] : nullptr;
        step.next = i + 1 < pieces.size() ? &(*path)[i + 1] : nullptr;
    }
    return path;
}

/// A field with its transport manager and a signed-in player. The helpers do to an object what gameplay does.
class TransportTest : public FieldTest {
protected:
    TransportTest() {
        // The catalogue goes in first and afterLibraryLoaded comes last, so that call finds the
        // items loaded, the player listed and the field set.
        Library::instance().Load(kVehicles);
        const auto account = std::make_shared<UserInfo>();
        account->uid = "1";
        player->setSocialUserInfo(account);
        PlayerList::getInstance().addPlayer(player);
        manager.setGameField(field);
        manager.afterLibraryLoaded();
    }

    /// As the session's end does: the drives still under way let go of their vehicles.
    ~TransportTest() override { manager.Kill(); }

    GameFieldObjectPtr Lay(int x, int y) {
        const GameFieldObjectPtr piece = Add("road_2x2", x, y);
        manager.addRoad(piece, true);
        return piece;
    }

    // The pointer is taken by value, so the piece is still held here for the manager after the
    // field has let go of it.
    void Lift(GameFieldObjectPtr piece) {
        field->removeObject(piece);
        manager.removeRoad(piece);
    }

    void LayMainRoad() {
        // Steps of 2 match the 2x2 pieces, so neither column has gaps. The upper bound is
        // included.
        for (int y = TransportManager::MAIN_ROAD_DIR_2_Y; y <= TransportManager::MAIN_ROAD_DIR_1_Y; y += 2) {
            Lay(TransportManager::MAIN_ROAD_1_X, y);
            Lay(TransportManager::MAIN_ROAD_2_X, y);
        }
        Lay(-2, 8);
        Lay(-8, 8);
    }

    /// Frames as the game plays them: the manager's tick, then the action queues.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            manager.update();
            Step();
        }
    }

    /// The drives counted on all the field's road pieces.
    int Drivers() const {
        int drivers = 0;
        for (const GameFieldObjectPtr& object : field->children()) {
            // Only road pieces are asked for road data; other objects add 0.
            drivers += object->isRoad() ? object->roadData()->Drivers() : 0;
        }
        return drivers;
    }

    GameFieldObjectPtr At(int x, int y) const { return field->Mask().GetObjectAt({x, y}); }
    // The result of At is dereferenced at once, so a road piece must cover the cell.
    GameFieldObjectRoadData& Road(int x, int y) const { return *At(x, y)->roadData(); }

    // The road check runs once, against the field as it is now, so tests lay the street first. A
    // building whose garage type has no garage skips the registration and is simply an object on
    // the field.
    GameFieldObjectPtr Build(std::string_view id, int x, int y) {
        const GameFieldObjectPtr building = Make(id, x, y);
        building->generateObjectId();
        field->addObject(building);
        field->checkBuildingForRoads(building);
        if (Garage* garage = manager.getGarageByType(building->libraryItem()->garageType())) {
            manager.registerGarage(building);
            garage->AddBuilding(building);
        }
        return building;
    }

    // The stored text begins with the item's catalogue id, as in "van|0|0".
    VehicleVOPtr Own(std::string_view id, std::string_view stored) {
        const VehicleVOPtr vehicle = ReadStoredVehicle(id, stored);
        facade.AddVehicle(vehicle);
        return vehicle;
    }

    PlayerSelfPtr player = std::make_shared<PlayerSelf>(&Garage::Create);
    TransportManager& manager = TransportManager::CreateInstance();
    transport::TransportManager& facade = transport::TransportManager::Instance();

private:
    // The parent garage_l1 and goods such as item_flour are named but not defined here, so the
    // catalogue must get them elsewhere. The order of the van's cargo matters: the disabled bran
    // trip still holds index 0, so availableTrips[1] is the flour trip with 4 flour and 10 fuel.
    static constexpr std::string_view kVehicles = R"(<library>
<item id="item_oil" url="oil.png" title="Fuel"/>
<item id="port" url="garage.png" title="Port">
  <field sizeX="4" sizeY="6" sizeZ="2"/><building type="2" buildingTime="60"/><modifierData modPort="2"/>
</item>
<item id="garage_l2" parent_id="garage_l1" url="garage.png" title="Garage II">
  <field sizeX="4" sizeY="4" sizeZ="2"/><building type="2" buildingTime="60"/><modifierData modGarage="3"/>
</item>
<item id="courier" url="v.png" title="Courier">
  <car>
    <recipe id="7" duration="60">
      <ingredients><row item="item_oil" cnt="2"/><row item="item_bran" cnt="6"/></ingredients>
      <products><row item="{dynamic}" cnt="0"/></products>
    </recipe>
  </car>
</item>
<item id="lorry" url="v.png" title="Lorry">
  <car>
    <cargo id="item_flour" cnt="9" time="900" fuel="12"><bonus><row item="item_money" cnt="1"/></bonus></cargo>
  </car>
  <modifierData modGarage="-1"/>
</item>
<item id="ship" url="v.png" title="Ship"><car engine="4"/><modifierData modPort="-1"/></item>
<item id="balloon" url="v.png" title="Balloon"><car engine="3"/><modifierData modAerostat="-1"/></item>
<item id="balloon_station" url="garage.png" title="Station">
  <field sizeX="4" sizeY="4" sizeZ="2"/><building type="2" buildingTime="60"/><modifierData modAerostat="1"/>
</item>
<item id="van" url="v.png" title="Van">
  <shop minLevel="2" tabTransport="1"/>
  <car>
    <cargo id="item_bran" cnt="2" time="60" fuel="1" disabled="1"><bonus><row item="item_planks" cnt="1"/></bonus></cargo>
    <cargo id="item_flour" cnt="4" time="600" fuel="10"><bonus><row item="item_coin" cnt="50"/></bonus></cargo>
  </car>
  <modifierData modGarage="-1"/>
</item>
</library>)";
};

} // namespace brumvale
