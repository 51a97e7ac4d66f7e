/*
 * Checks how field missions are sorted into kinds and bound to buildings on the starting farm. A
 * mission enters through OnMissionAdded, which looks for a free building that suits its kind; when
 * there is none, OnBuildingPlaced tries again later. From then on BuildingOf gives the building,
 * which carries a marker until the mission is complete. IsFieldMission is a separate memory that
 * outlasts the binding, both after completion and after a reset.
 */
#include "missions/field/field_missions.h"

#include "engine/render/drawable.h"
#include "engine/render/sprite_view.h"
#include "field/object/game_field_object.h"
#include "missions/field/field_mission_fixture.h"
#include "missions/field/field_mission_kind.h"
#include "missions/field/mission_popup.h"

namespace brumvale {
namespace {

using Kind = FieldMissionKind;

class FieldMissionsTest : public FieldMissionTest {};

// The rows cover three ways to a result. In the first, a level requirement has no kind and is
// passed over, so the harvest after it decides. For bare ground the character decides: the mayor
// gives Municipal, the old woman Residence and the farmer Business. In the last no requirement
// qualifies at all, and then the farmer alone does not give the mission a kind.
TEST_F(FieldMissionsTest, TheFirstRequirementWithAKindDecidesIt) {
    struct Case {
        std::string_view requirements;
        std::string_view npc;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {R"(<req id="f1" type="level" cnt="2"/><req id="f2" type="harvestById" value="wheat" cnt="3"/>)",
         "farmer", Kind::Farming},
        {R"(<req id="f1" type="placeObjectById" value="farm_stall" cnt="1"/>)", "mayor", Kind::Business},
        {R"(<req id="f1" type="placeObjectById" value="house_1" cnt="1"/>)", "mayor", Kind::Residence},
        // Bare ground is sold from no tab, so the character decides.
        {R"(<req id="f1" type="placeObjectById" value="dirt" cnt="1"/>)", "mayor", Kind::Municipal},
        {R"(<req id="f1" type="placeObjectById" value="dirt" cnt="1"/>)", "old_woman", Kind::Residence},
        {R"(<req id="f1" type="placeObjectById" value="dirt" cnt="1"/>)", "farmer", Kind::Business},
        {R"(<req id="f1" type="sendVehicleById" value="van_01" cnt="1"/>)", "farmer", Kind::Transport},
        {R"(<req id="f1" type="level" cnt="2"/><req id="f2" type="missionComplete" value="m0"/>)", "farmer",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The start requirement is the same in all rows and must not influence the result.
        const MissionPtr mission =
            Started(fmt::format(R"(<mission id="m" npc="{}"><req id="s1" type="level" cnt="1"/>{}</mission>)",
                                c.npc, c.requirements));
        EXPECT_EQ(ClassifyFieldMission(*mission), c.kind) << c.requirements << " " << c.npc;
    }
}

TEST_F(FieldMissionsTest,
       FarmingMissionsGoToTheWarehouseAndTheOfficeThenToFreeHousesAndWaitForTheNextBuilding) {
    // A mission that was never handed to FieldMissions has no binding, and its type is then
    // Building, even though its requirements are those of farming.
    EXPECT_EQ(FieldMissions::GetMissionType(*Farming("none")), Kind::Building);
    MissionList missions;
    // Six missions compete for the five buildings named below. They are added in turn, so mission
    // i is expected on carrier i and the one with index 5 is left without.
    for (int i = 0; i < 6; ++i) {
        missions.push_back(Farming(fmt::format("m{}", i)));
        FieldMissions::OnMissionAdded(missions.back());
    }
    const GameFieldObjects houses = FindAll("house_1");
    // The array below reads two elements of the list, so the test must stop here if the farm has
    // fewer houses.
    ASSERT_EQ(houses.size(), 2u);
    const GameFieldObjectPtr carriers[] = {Find("warehouse_l1"), Find("office_l1"), houses[0], houses[1],
                                           Find("house_2")};
    for (int i = 0; i < std::ssize(carriers); ++i) {
        ASSERT_TRUE(carriers[i]) << i;
        EXPECT_EQ(FieldMissions::BuildingOf(*missions[i]), carriers[i]) << i;
        EXPECT_TRUE(FieldMissions::IsFieldMission(*missions[i])) << i;
    }
    EXPECT_EQ(FieldMissions::GetMissionType(*missions[0]), Kind::Farming);

    // No building is left for the sixth: it stays in the missions list until a shop is built for it.
    EXPECT_EQ(FieldMissions::BuildingOf(*missions[5]), nullptr);
    EXPECT_FALSE(FieldMissions::IsFieldMission(*missions[5]));
    // Adding the stall to the field does not bind the mission by itself here; the test makes the
    // call that reports a new building, and the waiting mission is then given the stall.
    const GameFieldObjectPtr stall = Add("farm_stall|12|10|3|0");
    FieldMissions::OnBuildingPlaced();
    EXPECT_EQ(FieldMissions::BuildingOf(*missions[5]), stall);
    EXPECT_TRUE(FieldMissions::IsFieldMission(*missions[5]));
}

TEST_F(FieldMissionsTest, AMissionWithoutAKindStaysInTheListAndIsNeverBound) {
    const MissionPtr mission = Started(R"(<mission id="m"><req id="s1" type="level" cnt="1"/>
                                          <req id="f1" type="level" cnt="3"/></mission>)");
    FieldMissions::OnMissionAdded(mission);
    // The same step that gave the sixth farming mission a building in the test above. Here it must
    // change nothing, since neither of the mission's requirements has a kind.
    Add("farm_stall|12|10|3|0");
    FieldMissions::OnBuildingPlaced();
    EXPECT_FALSE(FieldMissions::IsFieldMission(*mission));
    EXPECT_EQ(FieldMissions::BuildingOf(*mission), nullptr);
}

TEST_F(FieldMissionsTest, AMissionThatIsNotForTheFieldIsLeftAlone) {
    // Apart from the timeout this is the mission that other tests see bound to the warehouse, so
    // it is the time limit that keeps it off the field.
    const MissionPtr timed = Farming("timed", R"(timeout="3600")");
    FieldMissions::OnMissionAdded(timed);
    EXPECT_FALSE(FieldMissions::IsFieldMission(*timed));
    EXPECT_EQ(FieldMissions::BuildingOf(*timed), nullptr);
}

TEST_F(FieldMissionsTest, TheMarkerFollowsTheMissionThroughAnUpgradeAndLeavesWhenItIsComplete) {
    const MissionPtr mission = Farming("m");
    FieldMissions::OnMissionAdded(mission);
    const GameFieldObjectPtr warehouse = Find("warehouse_l1");
    // No time has passed since the mission was added, so either sign of a marker is accepted: the
    // building's own flag, or the popup's node below it.
    EXPECT_TRUE(warehouse->HasMissionPopup() || warehouse->node().Find("MissionPopup"));

    // A second warehouse plays the upgraded building. What is tested is that the binding moves
    // from the old object to the new one that OnObjectChanged names.
    const GameFieldObjectPtr upgraded = Add("warehouse_l1|30|30|3|0");
    FieldMissions::OnObjectChanged(warehouse, upgraded);
    EXPECT_EQ(FieldMissions::BuildingOf(*mission), upgraded);

    FieldMissions::OnMissionComplete(mission);
    EXPECT_EQ(FieldMissions::BuildingOf(*mission), nullptr);
    EXPECT_FALSE(upgraded->HasMissionPopup());
    // It was a field mission all the same, and so it stays.
    EXPECT_TRUE(FieldMissions::IsFieldMission(*mission));
}

TEST_F(FieldMissionsTest, TheMarkerIsABubbleCentredOverItsBuildingAndDrawnOverItAsTheOtherBubblesAre) {
    FieldMissions::OnMissionAdded(Farming("m"));
    const GameFieldObjectPtr warehouse = Find("warehouse_l1");
    const MissionPopup* marker = warehouse->node().GetBelow<MissionPopup>();
    ASSERT_NE(marker, nullptr);
    const engine::Node* bubble = marker->node().FindByName("Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->Get<engine::SpriteView>()->sprite(), nullptr);
    const Rectangle& box = warehouse->boundingRect();
    // The marker is a child of the building, so its position is measured from the building's own
    // origin. Half the width added to the left edge gives the middle of the box: with a left edge
    // of -40 and a width of 100 it would be 10.
    EXPECT_FLOAT_EQ(marker->node().localPosition().x, static_cast<float>(box.left() + box.width / 2));
    EXPECT_GT(marker->node().localPosition().y, 0.0f) << "above the foot of its building";
    const std::vector<engine::Drawable*> pictures = marker->node().GetAllBelow<engine::Drawable>();
    // Without this the loop below would pass on a marker that draws nothing.
    ASSERT_FALSE(pictures.empty());
    // In the layer of the field's objects it would be sorted by depth, and so behind its building's walls.
    for (const engine::Drawable* picture : pictures) {
        EXPECT_EQ(picture->sortLayer(), engine::SortLayer::Effects) << picture->node().name();
    }
}

TEST_F(FieldMissionsTest, BuildModeHidesTheMarkersOfTheKindsIcons) {
    // Revenue goes to the office first.
    const GameFieldObjectPtr office = Find("office_l1");
    const MissionPtr mission = Started(R"(<mission id="a"><req id="s1" type="level" cnt="1"/>
        <req id="f1" type="collectBonusById" value="farm_stall" cnt="2"/></mission>)");
    FieldMissions::OnMissionAdded(mission);
    ASSERT_TRUE(office);
    ASSERT_EQ(FieldMissions::BuildingOf(*mission), office);
    // The marker is brought up to date as time passes, so a moment has to go by after the mission
    // is added, and again after each change of visibility, before the flag is read.
    Wait(1);
    EXPECT_TRUE(office->HasMissionPopup());

    FieldMissions::SetFieldMissionsVisible(false);
    Wait(1);
    EXPECT_FALSE(office->HasMissionPopup());
    FieldMissions::SetFieldMissionsVisible(true);
    Wait(1);
    EXPECT_TRUE(office->HasMissionPopup());
}

TEST_F(FieldMissionsTest, ASessionResetForgetsTheBuildingsButNotWhichMissionsWereForTheField) {
    const MissionPtr mission = Farming("m");
    FieldMissions::OnMissionAdded(mission);
    // Drops the bindings, so the mission no longer has a building. That it was once meant for the
    // field must survive, or it would turn up again in the missions list.
    FieldMissions::ResetState();
    EXPECT_EQ(FieldMissions::BuildingOf(*mission), nullptr);
    EXPECT_TRUE(FieldMissions::IsFieldMission(*mission));
}

} // namespace
} // namespace brumvale
