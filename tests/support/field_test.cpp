/*
 * Gives field tests a small catalogue, blank pictures for it, and a fake of the game above the
 * field. The constructor fills the package and the library and points the field's links at the
 * fake before it makes the field, so that whatever the field calls is answered and recorded there.
 * Tests then place objects with Add, Load, BuyLand and AddRoad, and move time with Skip. The
 * library, the clock and the links are reached through static calls, so content is reset both
 * before and after each test.
 */
#include "support/field_test.h"

#include "content/reset.h"
#include "field/geometry/iso_math.h"
#include "field/grow_manager.h"
#include "field/roads/road_data.h"
#include "field/roads/road_segment_vo.h"
#include "foundation/core/game.h"
#include "foundation/display/display_tree.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

// Pictures() collects the quoted values here that end in ".png", so a new item's urls get their
// blank pictures without further work. Fence and gate name each other as siblings, mill_l2 names
// mill_l1 as its parent, and the mill's production rows are numbered 0 and 2, with a gap.
constexpr std::string_view kCatalogue = R"(<library>
<item id="item_coin" url="coin.png" title="Coins"/>
<item id="item_money" url="money.png" title="Cash"/>
<item id="item_planks" url="planks.png" title="Planks"/>
<item id="item_flour" url="flour.png" title="Flour"/>
<item id="item_bran" url="bran.png" title="Bran"/>
<item id="opened_territory" url="land.png" title="Land"><field sizeX="8" sizeY="8" sizeZ="0" layer="legal"/></item>
<item id="dirt" url="dirt.png" title="Bed"><field sizeX="2" sizeY="2" sizeZ="0"/></item>
<item id="rock" url="rock.png" title="Rock"><field sizeX="1" sizeY="1" sizeZ="1"/></item>
<item id="boat" url="boat.png" title="Boat"><field sizeX="2" sizeY="2" sizeZ="1" tags="water"/></item>
<item id="pier" url="pier.png" title="Pier"><field sizeX="2" sizeY="2" sizeZ="1" tags="port_a"/></item>
<item id="pond" url="pond.png" title="Pond">
  <field sizeX="4" sizeY="4" sizeZ="0" layer="tagged_surface" tagged_surface="water"/>
</item>
<item id="wheat" url="wheat_3.png" title="Wheat">
  <field sizeX="2" sizeY="2" sizeZ="1" snapX="2" snapY="2"/>
  <growData type="1" growTime="100" witherTime="50" url_1="wheat_1.png" url_2="wheat_2.png" url_3="wheat_3.png"/>
</item>
<item id="apple_tree" url="apple_5.png" title="Apple tree">
  <field sizeX="2" sizeY="2" sizeZ="4"/>
  <growData type="2" growTime="100" url_1="apple_1.png" url_2="apple_2.png" url_3="apple_3.png"
            url_4="apple_4.png" url_5="apple_5.png"/>
</item>
<item id="road_2x2" url="road_1.png" title="Road">
  <field sizeX="2" sizeY="2" sizeZ="0" snapX="2" snapY="2"/>
  <road url1="road_1.png" url2="road_2.png" url3="road_3.png" urls1="road_s1.png" urls2="road_s2.png"
        urls3="road_s3.png" urlc1="road_c1.png" urlc2="road_c2.png" urlc3="road_c3.png" urlc4="road_c4.png"
        urlt1="road_t1.png" urlt2="road_t2.png" urlt3="road_t3.png" urlt4="road_t4.png"
        urlz1="road_z1.png" urlz2="road_z2.png"/>
</item>
<item id="fence" url="fence.png" title="Fence">
  <field sizeX="1" sizeY="1" sizeZ="1"/>
  <connectable url_h="fence_h.png" url_v="fence_v.png" siblings="gate"/>
</item>
<item id="gate" url="gate.png" title="Gate">
  <field sizeX="1" sizeY="1" sizeZ="1"/><connectable url_h="gate.png" siblings="fence"/>
</item>
<item id="forest_trail" url="trail.png" title="Trail">
  <field sizeX="2" sizeY="2" sizeZ="0" layer="trail"/><connectable url_h="trail.png"/>
</item>
<item id="building_site_2x2" url="site_2.png" title="Site"><field sizeX="2" sizeY="2" sizeZ="2"/></item>
<item id="building_site_3x3" url="site_3.png" title="Site"><field sizeX="3" sizeY="3" sizeZ="2"/></item>
<item id="building_site_4x4" url="site_4.png" title="Site"><field sizeX="4" sizeY="4" sizeZ="2"/></item>
<item id="mill_l1" url="mill_l1.png" title="Mill">
  <field sizeX="3" sizeY="3" sizeZ="4"/>
  <building type="3" buildingTime="60">
    <production>
      <row idx="0" duration="20" ingredient1="item_coin" ingredient1_cnt="1" product1="item_flour" product1_cnt="1"/>
      <row idx="2" duration="40" ingredient1="item_coin" ingredient1_cnt="2" product1="item_flour" product1_cnt="3"
           product2="item_bran" product2_cnt="1"/>
    </production>
  </building>
</item>
<item id="mill_l2" parent_id="mill_l1" url="mill_l2.png" title="Mill II">
  <field sizeX="3" sizeY="3" sizeZ="5"/>
  <building type="3" buildingTime="120"><finish><row item="item_planks" cnt="5"/></finish></building>
</item>
<item id="market_l1" url="market.png" title="Market">
  <field sizeX="4" sizeY="4" sizeZ="2"/><building type="1" buildingTime="60"/>
</item>
<item id="power_plant" url="power_plant.png" title="Power plant">
  <field sizeX="2" sizeY="2" sizeZ="3"/>
  <building type="4" buildingTime="60" generationTime="30" withoutRoad="1">
    <bonus><row item="item_coin" cnt="8"/></bonus>
    <refill refillRate="1"><row item="item_planks" cnt="2"/></refill>
  </building>
  <modifierData electricity="10" population="-2" modWarehouse2="-1"/>
</item>
<item id="garage_l1" url="garage.png" title="Garage">
  <field sizeX="4" sizeY="4" sizeZ="2"/>
  <building type="2" buildingTime="60" withoutRoad="1"><finish><row item="item_planks" cnt="5"/></finish></building>
  <modifierData modGarage="2"/>
</item>
</library>)";

std::vector<TestPackage::Picture> Pictures() {
    constexpr int kWidth = 45;
    constexpr int kHeight = 30;
    // These paths stand in no url of the catalogue, so they have to be named by hand. The set also
    // drops repeats: "gate.png" is both the url and the url_h of the gate, but yields one picture.
    std::set<std::string> paths{"templates/mill_l1/move_0",
                                "templates/mill_l1/move_1",
                                "templates/mill_l1/lights",
                                "content/buildings/empty_building_site_2x2",
                                "content/buildings/empty_building_site_3x3",
                                "content/buildings/empty_building_site_4x4"};
    // Splitting at the quotation marks leaves each attribute's value as a piece of its own,
    // whatever the attribute is called.
    for (const std::string& text : StringUtils::Split(kCatalogue, '"')) {
        if (text.ends_with(".png")) {
            // Only the extension goes: "coin.png" becomes "content/coin".
            paths.insert("content/" + text.substr(0, text.rfind('.')));
        }
    }
    std::vector<TestPackage::Picture> pictures;
    for (const std::string& path : paths) {
        pictures.push_back({path, kWidth, kHeight});
    }
    return pictures;
}

} // namespace

// Swaps the old building for one of the next level that stands on the same cell, remembers the old
// one's id, and is already open.
void FakeGame::onUpgradeFinished(const GameFieldObjectPtr& old, const LibraryItemPtr& next) {
    const auto upgraded = std::make_shared<GameFieldObject>(next);
    upgraded->setCell(old->cell());
    upgraded->setUpgradedObjectId(old->objectId());
    // Set before the swap, so that the field receives a building that is already open.
    upgraded->buildingData()->setState(BuildingState::OPENED);
    old->field->replaceObjectWith(old, upgraded);
    GrowManager::instance().unregisterBuilding(old);
    // Comes last, since the steps above still read the old object's cell, id and field.
    old->kill();
}

void FakeGame::onBuildingAwaitsFinish(const GameFieldObjectPtr& object, bool waiting) {
    // Checks that the calls pair up: insert reports true only for a building not yet waiting, and
    // erase returns 1 only for one that was. Announcing the same building twice, or ending a wait
    // that never began, fails the test.
    EXPECT_TRUE(waiting ? awaitingFinish.insert(object.get()).second
                        : awaitingFinish.erase(object.get()) == 1);
}

int FakeGame::getResourceValue(std::string_view itemId) const {
    const auto found = goods.find(itemId);
    // Goods never given count as zero, and asking for them adds no entry to the map.
    return found == goods.end() ? 0 : found->second;
}

engine::Node& FakeGame::TakeMarker(const std::shared_ptr<Mission>&, engine::SpritePtr) {
    // Goes up here and down in ReturnMarker, so it is back at 0 once as many markers are returned
    // as were taken.
    ++markersOut;
    return engine::Node::Create("Marker");
}

void FakeGame::ReturnMarker(engine::Node& marker) {
    --markersOut;
    marker.Destroy();
}

// The engine exists by now, as it belongs to the base class, and the fake game comes from its
// default initializer, so the body can use both.
FieldTest::FieldTest() : package(Pictures()), mainSegment(std::make_shared<RoadSegmentVO>()) {
    ResetContent();
    Library::instance().Load(kCatalogue);
    TimeManager::Instance().Initialize(kStartTime);
    FieldLinks& links = FieldLinks::Get();
    // One object plays all four parts, so a test can read in a single place what the field
    // reported to any of them.
    links.gameplay = game;
    links.economy = game;
    links.traffic = game;
    links.missions = game;

    DisplayTree::InitializeFlashStage();
    field = DisplayTree::stage()->addChild(std::make_shared<GameField>());
    // The field itself serves as the game instance here, with no viewport around it;
    // FakeGame::viewPort() accordingly answers null.
    DisplayTree::setGameInstance(field.get());
    Step();
}

FieldTest::~FieldTest() {
    // Runs while the field, the fake game and the package still exist, as members are destroyed
    // only after this body.
    ResetContent();
}

// The object knows its cell but is not added to the field, so a test can try a placement before
// making it; Add does both.
GameFieldObjectPtr FieldTest::Make(std::string_view id, int x, int y) {
    const auto object = std::make_shared<GameFieldObject>(Item(id));
    object->setCell({x, y});
    return object;
}

GameFieldObjectPtr FieldTest::Add(std::string_view id, int x, int y) {
    const GameFieldObjectPtr object = Make(id, x, y);
    field->addObject(object);
    return object;
}

GameFieldObjectPtr FieldTest::Load(std::string_view line, std::uint32_t id) {
    const std::vector<std::string> fields = StringUtils::Split(line, '|');
    // Starts at cell (0, 0); the whole line, item id included, then goes to the field to be
    // parsed.
    const GameFieldObjectPtr object = Make(fields.front());
    return field->parseAndAddObject(object, id, fields) ? object : nullptr;
}

// Both corners count, so equal corners buy exactly one sector. If the second corner is lower than
// the first on either axis, nothing is bought.
void FieldTest::BuyLand(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; x += IsoMath::SectorSize) {
        for (int y = y1; y <= y2; y += IsoMath::SectorSize) {
            Add("opened_territory", x, y);
        }
    }
}

GameFieldObjectPtr FieldTest::AddRoad(int x, int y, bool connected) {
    using Road = GameFieldObjectRoadData;
    const GameFieldObjectPtr piece = Add("road_2x2", x, y);
    Road& road = *piece->roadData();
    // Joins the new piece to the road at that step, if there is one, and writes the link on both
    // pieces. For a piece laid at (2, 0) next to one at (0, 0), the step (-2, 0) finds the old
    // piece: it becomes the new one's nw, and the new one becomes its se.
    const auto link = [&](Cell step, Road::Link Road::*there, Road::Link Road::*back) {
        if (const auto other = field->Mask().GetObjectAt(piece->cell() + step); other && other->isRoad()) {
            road.*there = *other->roadData();
            (*other->roadData()).*back = road;
        }
    };
    // All four sides are tried, so pieces may be laid in any order. The step is 2 because a road
    // piece is 2 cells wide.
    link({-2, 0}, &Road::nw, &Road::se);
    link({0, -2}, &Road::ne, &Road::sw);
    link({2, 0}, &Road::se, &Road::nw);
    link({0, 2}, &Road::sw, &Road::ne);
    if (connected) {
        mainSegment->addRoad(piece);
    }
    // Follows the links and the segment, so that the update sees the piece with both in place.
    road.updateRoadsAround(true);
    return piece;
}

double FieldTest::Now() {
    return TimeManager::Instance().UnixTime();
}

void FieldTest::Skip(double seconds) {
    // Moving the clock alone runs nothing; the frame after it lets the engine act on the new time.
    scene.SkipRealTime(seconds);
    Step();
}

void FieldTest::LoadPictures() {
    constexpr int kEnoughFrames = 10;
    // A fixed number of rounds, with no check that loading has ended. The loader is ticked by hand
    // because Step runs only the engine.
    for (int frame = 0; frame < kEnoughFrames; ++frame) {
        Step();
        AssetsManager::instance().update();
    }
}

} // namespace brumvale
