/*
 * Picks out a guest's or the player's vehicle on the field and works out where on the screen a
 * pointer can hit it. To aim, it spreads sample points over the collider boxes of the picture or
 * bubble, sorts them by distance from the vehicle's middle and takes the first that is neither
 * covered nor met by something else. The points come from the main camera as it stands, so an aim
 * taken before the camera moves has to be taken again.
 */
#include "playtest/vehicle_places.h"

#include "content/catalogue/library_item.h"
#include "engine/picking/collider.h"
#include "engine/picking/picking.h"
#include "engine/render/camera.h"
#include "field/object/game_field_object.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/core/game.h"
#include "gameplay/picking/field_picking.h"
#include "playtest/field_places.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>

namespace brumvale::playtest {
namespace {

using engine::Vec2;

/// A picture's box is tried at this many points along each side.
constexpr int kSamples = 12;

// Goes down through the children as well, so a collider on any descendant adds its own box. With
// no collider in the whole subtree the list stays as it was.
void CollectBounds(const engine::Node& node, std::vector<engine::Rect>& bounds) {
    if (const auto* collider = node.Get<engine::Collider>()) {
        bounds.push_back(collider->WorldBounds());
    }
    for (const engine::Node* child : node.children()) {
        CollectBounds(*child, bounds);
    }
}

/// What a tap on the vehicle picks: the road it stands on, or the building that holds it.
GameFieldObjectPtr AsFieldObjectUnder(VehicleSprite& sprite) {
    auto* holder = dynamic_cast<GameFieldObject*>(sprite.parent());
    return holder ? holder->Shared() : nullptr;
}

/// Whether the first thing that a tap at the point meets is that part of the vehicle: its bubble, or its
/// picture, which the field takes before what lies behind it.
bool Meets(VehicleSprite& sprite, VehiclePart part, Vec2 point) {
    const std::vector<engine::Hit> hits = engine::Picking::AlongRay(point, 1);
    if (hits.empty()) {
        return false;
    }
    const engine::Node& hit = hits.front().node();
    const std::shared_ptr<StatePopUp>& bubble = sprite.statePopUp();
    // The picture test below needs this too: a bubble hit that also lies inside the sprite's node
    // must not count as the picture.
    const bool onBubble = bubble && hit.IsInside(bubble->node());
    if (part == VehiclePart::Bubble) {
        return onBubble;
    }
    // A hit on the picture is not enough: the field's own click pick must also come out at the
    // object that holds the vehicle.
    const ClickPick pick = PickForClick(point);
    return hit.IsInside(sprite.node()) && !onBubble && pick.kind == ClickPick::Kind::Object &&
           pick.object == AsFieldObjectUnder(sprite);
}

} // namespace

VehicleVOPtr WaitingGuest() {
    const TransportManager* transport = TransportManager::instance();
    if (!transport) {
        return nullptr;
    }
    // Cars are searched before ships, so a waiting car wins over a waiting ship.
    for (const VehicleList* guests : {&transport->guestVehiclesActive(), &transport->guestShipsActive()}) {
        for (const VehicleVOPtr& guest : *guests) {
            if (guest->state() == VehicleVO::STATE_GUEST_READY_FOR_REWARD &&
                guest->vehicleSprite()->parent()) {
                return guest;
            }
        }
    }
    return nullptr;
}

VehicleVOPtr VehicleOnField(std::string_view itemId) {
    const TransportManager* transport = TransportManager::instance();
    if (!transport) {
        return nullptr;
    }
    for (const VehicleVOPtr& vehicle : transport->vehicles()) {
        // The item and the sprite are tested before they are read, so a vehicle lacking either is
        // passed over.
        if (vehicle->libraryItem() && vehicle->libraryItem()->id == itemId && vehicle->vehicleSprite() &&
            vehicle->vehicleSprite()->parent()) {
            return vehicle;
        }
    }
    return nullptr;
}

Aim AimAtVehicle(VehicleVO& vehicle, VehiclePart part, Purpose purpose) {
    VehicleSprite* sprite = vehicle.vehicleSprite().get();
    if (!sprite || !sprite->parent()) {
        return {.obstacle = "is not on the field"};
    }
    const std::shared_ptr<StatePopUp>& bubble = sprite->statePopUp();
    if (part == VehiclePart::Bubble && !bubble) {
        return {.obstacle = "has no bubble"};
    }
    std::vector<engine::Rect> bounds;
    CollectBounds(part == VehiclePart::Bubble ? bubble->node() : sprite->node(), bounds);
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.WorldToScreen(Vec2(sprite->node().worldPosition()));
    std::vector<Vec2> points;
    for (const engine::Rect& box : bounds) {
        for (int row = 0; row < kSamples; ++row) {
            for (int column = 0; column < kSamples; ++column) {
                // Samples sit at the centres of a 12 by 12 grid: the shares run from 0.5 / 12,
                // about 0.04, to 11.5 / 12, about 0.96, so none lies on the box's edge.
                const Vec2 share((column + 0.5f) / kSamples, (row + 0.5f) / kSamples);
                points.push_back(camera.WorldToScreen(box.min + share * box.size()));
            }
        }
    }
    // Equally distant points keep their box, row and column order, which keeps the choice
    // repeatable.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return engine::Length(point - middle); });
    for (const Vec2 point : points) {
        if (!Cover(point, purpose) && Meets(*sprite, part, point)) {
            return {point};
        }
    }
    // No points means that no collider was found; otherwise every sample was covered or met
    // something else first.
    return {.obstacle = points.empty() ? "has no picture to tap" : "cannot be reached on the screen"};
}

void LookAtVehicle(VehicleVO& vehicle) {
    const auto camera = Game::Facade::GetCameraController();
    if (camera && vehicle.vehicleSprite()) {
        camera->StopMovement();
        camera->LookAt(engine::Vec3(Vec2(vehicle.vehicleSprite()->node().worldPosition()), 0.0f));
    }
}

} // namespace brumvale::playtest
