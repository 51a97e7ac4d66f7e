#pragma once

#include "content/catalogue/library.h"
#include "field/extensions/building_data.h"
#include "field/field_links.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "support/engine_test.h"
#include "support/test_package.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <set>

namespace brumvale {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

/// Stands in for the floors above the field: it opens and upgrades buildings, and notes what it is told.
class FakeGame : public FieldGameplay, public FieldEconomy, public FieldTraffic, public FieldMissionWatch {
public:
    int mode = 0;
    int building = 0;
    std::map<std::string, int, std::less<>> goods;
    bool warehouseFull = false;
    int vehiclesOnDuty = 0;

    std::set<GameFieldObject*> awaitingFinish;
    std::map<int, int> garagePlaces;
    int completed = 0;
    int pendingCollections = 0;
    int energyChanges = 0;
    int markersOut = 0;

    int gameMode() const override { return mode; }
    int buildMode() const override { return building; }
    GameFieldObjectPtr objectInHand() const override { return nullptr; }
    GameViewPort* viewPort() const override { return nullptr; }
    void onGrowComplete(const GameFieldObjectPtr&) override {}
    void openBuilding(const GameFieldObjectPtr& object) override { object->buildingData()->openBuilding(); }
    void onBuildingComplete(const GameFieldObjectPtr&) override { ++completed; }
    void onUpgradeFinished(const GameFieldObjectPtr& old, const LibraryItemPtr& next) override;
    void registerGeneratorBuildingPendingCollection(const GameFieldObjectPtr&) override {
        ++pendingCollections;
    }
    void onBuildingAwaitsFinish(const GameFieldObjectPtr& object, bool waiting) override;

    int getResourceValue(std::string_view itemId) const override;
    void modifyResourceValue(std::string_view itemId, int delta) override {
        goods[std::string(itemId)] += delta;
    }
    bool LacksRoomFor(const LibraryItemPtr&, int) const override { return warehouseFull; }
    bool isAnyDiscountsActive() const override { return false; }
    bool IsFortuneWheelUsedToday() const override { return false; }

    int GetVehiclesOnDutyCountInGarage(const GameFieldObjectPtr&) const override { return vehiclesOnDuty; }
    void ChangeGarageCapacity(PlayerSelf&, int garageType, int delta) override {
        garagePlaces[garageType] += delta;
    }

    void onPopulationChanged() override {}
    void onEnergyChanged() override { ++energyChanges; }
    engine::Node& TakeMarker(const std::shared_ptr<Mission>&, engine::SpritePtr) override;
    void RefreshMarker(engine::Node&) override {}
    void ReturnMarker(engine::Node& marker) override;
};

/// An empty field on the stage, with a running game clock, a FakeGame above it, and the small catalogue of
/// field_test.cpp with a blank picture for each of its urls.
class FieldTest : public EngineTest {
protected:
    static constexpr std::uint32_t kStartTime = 1'700'000'000;

    FieldTest();
    ~FieldTest() override;

    static LibraryItemPtr Item(std::string_view id) { return Library::instance().getItemById(id); }
    /// At that cell, but not on the field.
    static GameFieldObjectPtr Make(std::string_view id, int x = 0, int y = 0);
    GameFieldObjectPtr Add(std::string_view id, int x = 0, int y = 0);
    /// From a saved line; null when the field refuses it.
    GameFieldObjectPtr Load(std::string_view line, std::uint32_t id = 0);
    /// Buys all the sectors between those two corner cells.
    void BuyLand(int x1, int y1, int x2, int y2);
    /// Lays a piece, links it across its sides, and puts it in the main road's segment or in none.
    GameFieldObjectPtr AddRoad(int x, int y, bool connected = true);

    static double Now();
    /// Moves the game clock on in one frame.
    void Skip(double seconds);
    void LoadPictures();

    TestPackage package;
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
    GameFieldPtr field;
    RoadSegmentVOPtr mainSegment;
};

} // namespace brumvale
