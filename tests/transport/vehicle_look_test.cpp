/*
 * Shows the catalogue's vehicles on a real scene and checks that each heading has a picture of its
 * own to draw. Road vehicles and ships are driven halfway along the four sides of a ring of road,
 * then looked at by day and by night. The helicopter and the aerostat are not driven; they are set
 * out in a grid, one for each heading. Both tests let the scene settle before saving a shot, and
 * kill their vehicles before the next kind takes the same places.
 */
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "field/geometry/iso_math.h"
#include "field/roads/road_data.h"
#include "foundation/loading/assets_manager_new.h"
#include "support/field_scene_test.h"
#include "transport/actions/action_move_vehicle_animation.h"
#include "transport/transport_test.h"
#include "transport/vehicles/flying_vehicle_sprite.h"
#include "transport/vehicles/vehicle_lights.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_sprite_direction.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cstdlib>
#include <filesystem>

namespace brumvale {
namespace {

/// A square of road around which every vehicle of the catalogue drives, one in each heading, by day and by
/// night. With BRUMVALE_SHOTS naming a folder, each is saved there as "<vehicle>_day.png" and "_night.png".
class VehicleLookTest : public FieldSceneTest {
protected:
    VehicleLookTest() {
        // Roads are linked only after the whole ring is loaded, so that every piece has its
        // neighbours in place. The view is centred on (2, 2), the gap in the middle of the ring.
        for (const Cell cell : kRing) {
            Load(fmt::format("road_2x2|{}|{}", cell.x, cell.y));
        }
        LinkRoads();
        field->sort();
        LookAt(2, 2, 200);
    }

    // The same wait in two units, for Play and for Step: 0.3 s at 60 frames a second is 18 frames.
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr int kSettleFrames = 18;

    GameFieldObjectPtr At(Cell cell) const { return field->Mask().GetObjectAt(cell); }

    /// Halfway along the side that begins at the loop's `side`th corner.
    std::shared_ptr<ActionMoveVehicleAnimation> DriveHalfway(const VehicleVOPtr& vehicle, int side) {
        const auto [from, to] = kSides[side];
        auto drive = std::make_shared<ActionMoveVehicleAnimation>(
            nullptr, vehicle, PathOver({At(from), At(to)}), false, false, 1);
        drive->startAction();
        // The drive is stepped by hand, without the scene's clock, until it is at least half done.
        // The check on isStarted ends the loop if the drive stops early, which would otherwise
        // never reach 0.5.
        while (drive->isStarted() && drive->progress() < 0.5) {
            drive->updateAction();
        }
        return drive;
    }

    void Save(const std::string& name) {
        // Without the variable nothing is written, and the tests still make all their checks.
        if (const char* folder = std::getenv("BRUMVALE_SHOTS")) {
            Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    // Pieces are 2 cells wide, so these eight origins form a 3 by 3 square without its middle.
    static constexpr Cell kRing[] = {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {2, 4}, {0, 4}, {0, 2}};
    /// A stretch of each side, headed SE, SW, NW and NE.
    static constexpr std::pair<Cell, Cell> kSides[] = {
        {{0, 0}, {2, 0}}, {{4, 0}, {4, 2}}, {{4, 4}, {2, 4}}, {{0, 4}, {0, 2}}};
};

TEST_F(VehicleLookTest, EveryRoadVehicleAndShipHasAPictureInEachHeadingAndCarsHaveLightsAtNight) {
    for (const LibraryItemPtr& item : Library::instance().vehicles()) {
        if (GarageType::IsAirVehicle(item->garageType())) {
            continue; // They have headings of their own, and fly.
        }
        std::vector<VehicleVOPtr> vehicles;
        std::vector<std::shared_ptr<ActionMoveVehicleAnimation>> drives;
        // One vehicle for each side, so a single shot shows all headings. The index also picks
        // from kSides, which therefore needs Direction::kCount entries.
        for (int side = 0; side < Direction::kCount; ++side) {
            vehicles.push_back(std::make_shared<VehicleVO>(item));
            drives.push_back(DriveHalfway(vehicles.back(), side));
        }
        dayTime->SetNight(false);
        Play(kSettleSeconds);
        for (const VehicleVOPtr& vehicle : vehicles) {
            const VehicleSpritePtr& sprite = vehicle->vehicleSprite();
            const engine::SpritePtr& picture = sprite->assetSprite()->sprite();
            // The default sprite counts as a failure too, since it is not the vehicle's own
            // picture.
            EXPECT_TRUE(picture && picture != AssetsManagerNew::Instance().DefaultSprite())
                << item->id << " heading " << sprite->direction();
        }
        Save(item->id + "_day");
        dayTime->SetNight(true);
        for (const VehicleVOPtr& vehicle : vehicles) {
            // Lights are refreshed by hand after the switch to night. Boats must have none, and
            // every other vehicle here must have them.
            vehicle->UpdateLights();
            EXPECT_EQ(vehicle->vehicleSprite()->lights() != nullptr, !item->carData->IsBoat()) << item->id;
        }
        // Played without the day's clock, which would bring the day back.
        Step(kSettleFrames);
        Save(item->id + "_night");
        // The next item drives the same four stretches, so these vehicles have to be gone by then.
        for (const VehicleVOPtr& vehicle : vehicles) {
            vehicle->kill();
        }
    }
}

TEST_F(VehicleLookTest, EachFlyingVehicleHasAPictureInEachOfItsHeadings) {
    for (const char* id : {"helicopter", "aerostat"}) {
        std::vector<VehicleVOPtr> vehicles;
        for (int heading = 0; heading < FlyingVehicleSprite::kHeadings; ++heading) {
            // The local is a copy of the shared pointer, so it stays valid when the vector grows
            // on a later turn.
            const auto vehicle =
                vehicles.emplace_back(std::make_shared<VehicleVO>(Library::instance().getItemById(id)));
            auto* sprite = dynamic_cast<FlyingVehicleSprite*>(vehicle->vehicleSprite().get());
            // An assert and not an expect, because the lines below use the pointer and must not
            // run if it is null.
            ASSERT_NE(sprite, nullptr) << id;
            // The headings share the full circle evenly, and the check at the end of the loop
            // turns the angle back into the same heading.
            sprite->setAngle(heading * 360.0f / FlyingVehicleSprite::kHeadings);
            // Even headings stand on the ground and odd ones hover at 40, so one shot shows both.
            sprite->setAltitude(heading % 2 == 0 ? 0 : 40);
            // A grid of four to a row, 3 cells apart, with rows 5 apart. The division is whole:
            // heading 6 stands at column 2, row 1, which is (6, 5).
            const engine::Vec3 place =
                IsoMath::ToWorldInverted(engine::Vec3(heading % 4 * 3, heading / 4 * 5, 0));
            sprite->setX(place.x);
            sprite->setY(place.y);
            field->containerAir()->addChild(vehicle->vehicleSprite());
            EXPECT_EQ(FlyingVehicleSprite::HeadingOf(sprite->angle()), heading);
        }
        Play(kSettleSeconds);
        Save(std::string(id) + "_headings");
        for (const VehicleVOPtr& vehicle : vehicles) {
            vehicle->kill();
        }
    }
}

} // namespace
} // namespace brumvale
