/*
 * Checks how a vehicle's sprite picks, places and swaps its picture, and how it keeps the state
 * bubble above it. The first two tests cover the static rules for picture paths and need no
 * vehicle. The other two work on the sprite of a van from the fixture's catalogue, without road,
 * garage or frames played.
 */
#include "fieldview/popups/state_pop_up.h"
#include "transport/transport_test.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_sprite_direction.h"

namespace brumvale {
namespace {

using VehicleSpriteTest = TransportTest;

TEST_F(VehicleSpriteTest, APicturePathMustStayInsideTheContentFolder) {
    // Dots are fine inside a name; what matters is a ".." that forms a whole part of the path.
    for (const char* safe : {"vehicles/van_left.png", "van..left.png", "a/b.c/d_back.png"}) {
        EXPECT_TRUE(VehicleSpriteDirection::IsSafeContentPath(safe)) << safe;
    }
    // Parts are split at both kinds of slash. An empty path and those that start from a root, a
    // host or a drive are refused as well.
    for (const char* unsafe : {"", "../secret.png", "vehicles/../../x.png", "vehicles/..", "a\\..\\b.png",
                               "/etc/passwd", "\\\\host\\share.png", "C:/x.png"}) {
        EXPECT_FALSE(VehicleSpriteDirection::IsSafeContentPath(unsafe)) << unsafe;
    }
    // Construction does not fail on a refused path: it logs one warning and leaves the sprite
    // null.
    const VehicleSpriteDirection refused(std::optional<std::string>("../../settings.json"));
    EXPECT_EQ(log.TakeWarnings("leaves the content folder"), 1);
    EXPECT_EQ(refused.sprite(), nullptr);
}

TEST_F(VehicleSpriteTest, TheEndingOfAPictureNameSaysWhereItStands) {
    // Only the end of the name counts, so a bare "left.png" is placed like "van_left.png", and a
    // name with no known ending stays at (0, 0).
    const std::pair<const char*, Point> places[] = {
        {"vehicles/van_left.png", {0, 24}},  {"vehicles/van_right.png", {0, 16}},
        {"vehicles/van_front.png", {0, 32}}, {"vehicles\\van_back.png", {-32, 16}},
        {"vehicles/van.png", {0, 0}},        {"left.png", {0, 24}},
    };
    for (const auto& [url, place] : places) {
        EXPECT_EQ(VehicleSpriteDirection::PlacementOf(url), place) << url;
    }
}

TEST_F(VehicleSpriteTest, AHeadingLoadsItsPictureOnceAndMovesTheBubble) {
    const auto van = std::make_shared<VehicleVO>(Item("van"));
    const VehicleSpritePtr& sprite = van->vehicleSprite();
    EXPECT_EQ(sprite->direction(), Direction::SW);
    // Held as a copy, so the old picture can still be compared and checked for a parent after the
    // sprite has dropped it.
    const auto first = sprite->assetSprite();
    sprite->setDirection(Direction::SW);
    EXPECT_EQ(sprite->assetSprite(), first);
    sprite->setDirection(Direction::SE);
    EXPECT_NE(sprite->assetSprite(), first);
    EXPECT_TRUE(sprite->directionChanged);
    EXPECT_EQ(first->parent(), nullptr);

    const std::pair<int, std::pair<float, float>> offsets[] = {{Direction::NW, {20, -20}},
                                                               {Direction::NE, {20, 0}},
                                                               {Direction::SE, {10, 0}},
                                                               {Direction::SW, {20, 0}}};
    for (const auto& [direction, offset] : offsets) {
        // The offsets follow the current heading, so each is read right after the turn.
        sprite->setDirection(direction);
        EXPECT_EQ(std::pair(sprite->PopupOffsetX(), sprite->PopupOffsetY()), offset) << direction;
    }
}

TEST_F(VehicleSpriteTest, TheSameBubbleAgainKeepsItsProgressWhateverItsFiller) {
    const auto van = std::make_shared<VehicleVO>(Item("van"));
    VehicleSprite& sprite = *van->vehicleSprite();
    EXPECT_EQ(sprite.getStatePopUpProgress(), 0);
    sprite.setStatePopUp(StatePopUp::ICON_FUEL, StatePopUp::BG_YELLOW, true);
    const auto shown = sprite.statePopUp();
    // Progress is capped, so 1.7 is read back as 1.
    sprite.setStatePopUpProgress(1.7);
    // Icon and background are unchanged and only the flag differs, so the same bubble stays,
    // progress included. Naming an item, as done next, makes a new one.
    sprite.setStatePopUp(StatePopUp::ICON_FUEL, StatePopUp::BG_YELLOW, false);
    EXPECT_EQ(sprite.statePopUp(), shown);
    EXPECT_EQ(sprite.getStatePopUpProgress(), 1);
    sprite.setStatePopUp(StatePopUp::ICON_FUEL, StatePopUp::BG_YELLOW, true, "item_wheat");
    EXPECT_NE(sprite.statePopUp(), shown);
    sprite.removeStatePopUp();
    EXPECT_EQ(sprite.statePopUp(), nullptr);
    // With no bubble left, a flip must do nothing and progress reads 0, as it did before the first
    // bubble.
    sprite.flipStatePopUp();
    EXPECT_EQ(sprite.getStatePopUpProgress(), 0);
}

} // namespace
} // namespace brumvale
