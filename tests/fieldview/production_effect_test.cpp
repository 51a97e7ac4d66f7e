// Where the gears of a working building or a construction site turn, for every such building in the
// catalogue.

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "field/extensions/building_data.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/production_effect.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/time/time_manager.h"
#include "support/field_scene_test.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

/// The nearest and the farthest zoom: the gears and the bubble keep their size on the screen differently.
constexpr std::array kCameraSizes = {180.0f, 540.0f};

class GearsTest : public FieldSceneTest {
protected:
    /// Puts the object on a field of its own, in view, and lets its picture load.
    GameFieldObjectPtr Show(std::string_view line, float cameraSize) {
        const GameFieldObjectPtr object = Load(line);
        LookAt(static_cast<float>(object->isoX()), static_cast<float>(object->isoY()), cameraSize);
        Play(1);
        return object;
    }

    static Node* Gear(GameFieldObject& object) {
        const auto* effect = object.node().GetBelow<ProductionEffect>(engine::Search::ActiveOnly);
        return effect ? effect->node().FindByName("Gear") : nullptr;
    }

    /// Whether a picture of the object itself, and not one of the effects on it, is drawn at that point.
    static bool OwnPictureCovers(GameFieldObject& object, Vec2 point) {
        for (const engine::SpriteView* picture :
             object.node().GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
            if (picture->node().GetAbove<ProductionEffect>() || !picture->sprite()) {
                continue;
            }
            if (picture->sprite()->Covers(picture->SpriteToWorld().Inverse().Apply(point))) {
                return true;
            }
        }
        return false;
    }

    static Rect DrawnBounds(Node& node) {
        std::optional<Rect> bounds;
        for (const engine::SpriteView* picture :
             node.GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
            bounds = bounds ? bounds->Union(picture->WorldBounds()) : picture->WorldBounds();
        }
        EXPECT_TRUE(bounds) << node.name() << " draws nothing";
        return bounds.value_or(Rect{});
    }

    /// The gear turns on the object's own picture, clear of the bubble that the object may show meanwhile.
    void ExpectOnTheBuilding(GameFieldObject& object, const std::string& what) {
        Node* gear = Gear(object);
        ASSERT_TRUE(gear) << what;
        constexpr float kTolerance = 0.5f;
        const Vec2 centre(gear->FindByName("Large")->worldPosition());
        EXPECT_TRUE(OwnPictureCovers(object, centre)) << what << ": the gear hangs beside the picture";
        // Its teeth may grow down when zoomed out, but its middle stays at or over the footprint's, on the
        // building and not in the yard in front.
        const Vec2 footprint(
            object.node().ToWorld().Apply(IsoMath::ToWorld(IsoMath::ObjectCenterLocalIso(object))));
        EXPECT_GE(centre.y, footprint.y - kTolerance) << what << ": the gear is down in the yard";

        object.setStatePopUp(StatePopUp::ICON_ROAD, StatePopUp::BG_RED);
        Play(0.5f);
        ASSERT_TRUE(object.statePopUpIcon()) << what;
        EXPECT_FALSE(DrawnBounds(*gear).Overlaps(DrawnBounds(object.statePopUpIcon()->node())))
            << what << ": the gear is under the bubble " << DrawnBounds(*gear).max.y << " "
            << DrawnBounds(object.statePopUpIcon()->node()).min.y;
    }
};

TEST_F(GearsTest, EveryFactoryWorksOnItsOwnPicture) {
    int factories = 0;
    for (const float size : kCameraSizes) {
        for (const LibraryItemPtr& item : Library::instance().buildings()) {
            const GameFieldObjectPtr building = Show(fmt::format("{}|0|0|3|0", item->id), size);
            if (!building->buildingData() || !building->buildingData()->IsFactory()) {
                field->removeObject(building);
                continue;
            }
            ++factories;
            building->ShowProductionAnimation(true);
            Play(1);
            ExpectOnTheBuilding(*building, fmt::format("{} at camera size {}", item->id, size));
            field->removeObject(building);
        }
    }
    EXPECT_GE(factories, 2 * 10) << "the catalogue's factories are not all found";
}

TEST_F(GearsTest, EveryConstructionSiteWorksOnItsOwnPicture) {
    const auto now = static_cast<int>(TimeManager::Instance().UnixTime());
    int sites = 0;
    for (const float size : kCameraSizes) {
        for (const LibraryItemPtr& item : Library::instance().buildings()) {
            const GameFieldObjectPtr building =
                Show(fmt::format("{}|0|0|{}|{}|", item->id, BuildingState::NEW, now), size);
            if (building->displayMode() == GameFieldObject::DISPLAY_MODE_CONSTRUCTION_SITE) {
                ++sites;
                ExpectOnTheBuilding(*building,
                                    fmt::format("the site of {} at camera size {}", item->id, size));
            }
            field->removeObject(building);
        }
    }
    EXPECT_GE(sites, 2 * 20) << "the catalogue's buildings do not all go up on a site";
}

} // namespace
} // namespace brumvale
