/*
 * Works out where on the screen the pointer must go to reach a cell of the farm or the object on
 * it. AimAtCell gets the object from ObjectOn, tries points over its picture from the nearest
 * outwards, and takes the first that Cover leaves free and Hits confirms. If none will do, it
 * falls back on the ground or says what is in the way. Points depend on the camera, so they must
 * be found again once it has moved.
 */
#include "playtest/field_places.h"

#include "content/catalogue/library_item.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/picking/field_picking.h"
#include "playtest/screen_nodes.h"

#include <glm/common.hpp>

namespace brumvale::playtest {
namespace {

using engine::Vec2;

/// An object's box is tried at this many points along each side.
constexpr int kSamples = 14;
/// Pixels by which a hit should hold to every side, if the picture is wide enough, because pictures sway and
/// bob.
constexpr float kLeeway = 3.0f;
/// The share of the screen, around its middle, in which the field is touched; a drag nearer to the edge
/// scrolls.
constexpr float kUsableShare = 0.8f;

Vec2 WorldPointOf(Cell cell) {
    return IsoMath::ToWorld(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f);
}

/// Nearest to `ground` first.
std::vector<Vec2> PointsOver(const GameFieldObject& object, Vec2 ground) {
    const Rectangle& box = object.boundingRect();
    const Vec2 origin = IsoMath::ToWorld(object.cell());
    std::vector<Vec2> points{ground};
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            // The points lie in the middle of equal strips: a box 140 wide is tried at 5, 15 and
            // so on up to 135, never on its border.
            const Vec2 display(box.x + box.width * (column + 0.5) / kSamples,
                               box.y + box.height * (row + 0.5) / kSamples);
            // The box counts downwards and the world upwards, hence the minus.
            points.push_back(engine::Camera::Main().WorldToScreen(origin + Vec2(display.x, -display.y)));
        }
    }
    // The ground point has distance 0 and stays first; a stable sort also keeps points at equal
    // distance in a fixed order.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return engine::Length(point - ground); });
    return points;
}

} // namespace

std::optional<std::string> Cover(Vec2 point, Purpose purpose) {
    // 0 is the middle and 1 the edge: on a screen 1000 wide, x = 880 gives 0.76 and passes, while
    // x = 920 gives 0.84 and does not.
    const Vec2 offCentre = glm::abs(point - ScreenArea().center()) * 2.0f / ScreenArea().size();
    if (std::max(offCentre.x, offCentre.y) > kUsableShare) {
        return "is off the screen or at its edge";
    }
    // A drag that only passes over a point is not stopped by widgets there, so the edge is all
    // that counts.
    if (purpose == Purpose::Pass) {
        return std::nullopt;
    }
    const engine::PointerHit hit = engine::Scene::Get<engine::Input>().HitAt(point);
    if (hit.widget) {
        return "is covered by " + ShortPath(*hit.node);
    }
    if (!hit.pressed && !hit.clicked) {
        return "is on a field that takes no input";
    }
    return std::nullopt;
}

namespace {

bool Hits(const GameFieldObject& object, Vec2 point, float leeway) {
    const Vec2 shifts[] = {{0, 0}, {leeway, 0}, {-leeway, 0}, {0, leeway}, {0, -leeway}};
    return std::ranges::all_of(shifts, [&](Vec2 shift) {
        if (object.inHand()) {
            return IsObjectAt(object, point + shift);
        }
        // Lying under the point is not enough: a click must pick this very object, so another one
        // picked in its place rules the point out.
        const ClickPick pick = PickForClick(point + shift);
        return pick.kind == ClickPick::Kind::Object && pick.object.get() == &object;
    });
}

Aim AimAtGround(Vec2 ground, Purpose purpose) {
    const std::optional<std::string> cover = Cover(ground, purpose);
    return cover ? Aim{.obstacle = *cover} : Aim{ground};
}

} // namespace

GameFieldObjectPtr ObjectOn(Cell cell) {
    const GameController& game = GameController::Current();
    if (game.objectInHand() && game.objectInHand()->footprint().Contains(cell)) {
        return game.objectInHand();
    }
    GameFieldObjectPtr best;
    for (const GameFieldObjectPtr& object : game.shownField().getAllObjects()) {
        // With `>=` the later of two objects on the same layer wins. Land is left out, which is
        // why a bare cell gives null.
        if (object->footprint().Contains(cell) && object->libraryItem()->id != FieldItems::kLand &&
            (!best || GameFieldMask::GetObjectLayer(*object) >= GameFieldMask::GetObjectLayer(*best))) {
            best = object;
        }
    }
    return best;
}

Vec2 ScreenPointOf(Cell cell) {
    return engine::Camera::Main().WorldToScreen(WorldPointOf(cell));
}

Aim AimAtCell(Cell cell, Purpose purpose) {
    if (!GameController::instance() || !GameController::instance()->initialized()) {
        return {.obstacle = "is on a farm that has not loaded"};
    }
    const Vec2 ground = ScreenPointOf(cell);
    const GameFieldObjectPtr object = ObjectOn(cell);
    Aim atGround = AimAtGround(ground, purpose);
    // While something is carried, only grabbing it goes by a picture; all else goes by the ground.
    const GameFieldObjectPtr& carried = GameController::Current().objectInHand();
    if (!object || (carried && (object != carried || purpose != Purpose::Grab || carried->isRoad()))) {
        return atGround;
    }
    const std::vector<Vec2> points = PointsOver(*object, ground);
    // The whole grid is tried with leeway before any point is tried without, so a steady point
    // farther off beats a near one at the picture's rim.
    for (const float leeway : {kLeeway, 0.0f}) {
        for (const Vec2 point : points) {
            if (!Cover(point, purpose) && Hits(*object, point, leeway)) {
                return {point};
            }
        }
    }
    // Dirt and a drag passing over can make do with the ground. If the ground itself cannot be
    // reached, its own obstacle is reported.
    if (!atGround.point || purpose == Purpose::Pass || object->libraryItem()->id == FieldItems::kDirt) {
        return atGround;
    }
    const GameFieldObjectPtr inFront = PickForClick(ground).object;
    return {.obstacle =
                fmt::format("holds {}, whose picture cannot be hit{}", object->libraryItem()->id,
                            inFront && inFront != object ? " behind " + inFront->libraryItem()->id : "")};
}

void LookAt(const std::vector<Cell>& cells) {
    const auto camera = Game::Facade::GetCameraController();
    if (!camera || cells.empty()) {
        return;
    }
    // The camera goes to the middle of the extent, not to the average: x values of 0, 10 and 100
    // give 50.
    Vec2 low = WorldPointOf(cells.front());
    Vec2 high = low;
    for (const Cell cell : cells) {
        low = glm::min(low, WorldPointOf(cell));
        high = glm::max(high, WorldPointOf(cell));
    }
    camera->StopMovement();
    camera->LookAt(engine::Vec3((low + high) / 2.0f, 0.0f));
}

} // namespace brumvale::playtest
