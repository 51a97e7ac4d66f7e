/*
 * Turns the hits along a ray through a screen point into the field object, marker or building that
 * a pointer means. Each hit node is traced to its owner through its InputEventBridge or its
 * picture, and Ranking keeps the best one while the hits are walked. Clicks may end the walk early
 * at an overlay or a mission marker, whereas presses rank objects and vehicles only. No state
 * outlives a call.
 */
#include "gameplay/picking/field_picking.h"

#include "engine/picking/picking.h"
#include "engine/render/sprite_view.h"
#include "field/object/game_field_object.h"
#include "field/roads/field_vehicle.h"
#include "fieldview/forest/ground_particle_library_object.h"
#include "fieldview/objects/visual_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/display/input_event_bridge.h"
#include "missions/field/mission_popup.h"
#include "transport/vehicles/vehicle_sprite.h"

namespace brumvale {
namespace {

using Kind = ClickPick::Kind;

// Hits beyond this number are not considered, so an object buried deeper in a crowded spot is
// found by none of the functions here.
constexpr size_t kMostHits = 10;
/// The display object itself and five of its ancestors.
constexpr int kMostSteps = 6;

GameFieldObjectPtr AsFieldObject(DisplayObject* display) {
    auto* object = dynamic_cast<GameFieldObject*>(display);
    return object ? object->Shared() : nullptr;
}

// Climbs from a part to the object that owns it. A visible ground sprite ends the climb with its
// own object, even a null one; a hidden one is passed over and the climb goes on to its parent.
GameFieldObjectPtr OwnerOf(DisplayObject* part) {
    for (int step = 0; part && step < kMostSteps; ++step, part = part->parent()) {
        if (GameFieldObjectPtr object = AsFieldObject(part)) {
            return object;
        }
        if (const auto* ground = dynamic_cast<GameFieldGroundSprite*>(part); ground && ground->visible()) {
            return ground->gameFieldObject();
        }
    }
    return nullptr;
}

/// Whether the node is a part of the bubble over a vehicle, which stands for the vehicle.
bool OnVehicleBubble(const engine::Node& node) {
    const auto* bridge = node.Get<InputEventBridge>();
    DisplayObject* part = bridge ? bridge->dispObj() : nullptr;
    for (int step = 0; part && step < kMostSteps; ++step, part = part->parent()) {
        // The first bubble or field object met decides. Only a bubble whose direct parent is a
        // vehicle sprite counts, so the bubble of a building yields false.
        if (dynamic_cast<const StatePopUp*>(part)) {
            return dynamic_cast<const FieldVehicleSprite*>(part->parent()) != nullptr;
        }
        if (AsFieldObject(part)) {
            return false;
        }
    }
    return false;
}

/// The animated picture that the node belongs to, or null.
VisualFieldObject* PictureOn(const engine::Node& node) {
    const auto* bridge = node.Get<InputEventBridge>();
    return bridge ? bridge->vfObject.get() : node.Get<VisualFieldObject>();
}

/// A hit on the picture of a field object.
struct ObjectHit {
    GameFieldObjectPtr object;
    int order = 0;
    bool overlay = false;
};

/// Its object is null when the node is no part of one.
ObjectHit ObjectOn(const engine::Node& node) {
    // A bridge with a display object settles the answer, even when no owner is found; the picture
    // is tried only without one. The view's sort order is preferred because it belongs to the part
    // that was hit, not to the whole display object.
    if (const auto* bridge = node.Get<InputEventBridge>(); bridge && bridge->dispObj()) {
        const auto* view = node.Get<engine::SpriteView>();
        return {GetGameFieldObject(*bridge), view ? view->sortOrder() : bridge->dispObj()->sortingOrder(),
                view && view->sortLayer() != engine::SortLayer::Default};
    }
    const VisualFieldObject* picture = PictureOn(node);
    if (picture && picture->numOfRenderers() > 0 && picture->gameFieldObject()) {
        return {picture->gameFieldObject()->Shared(), picture->GetSpriteRendererByIdx(0)->sortOrder()};
    }
    return {};
}

/// The best of the hits so far.
class Ranking {
public:
    const ClickPick& best() const { return _best; }

    // Only a strictly higher order replaces the best: after a hit of order 5, another 5 loses and
    // a 6 wins, so among equals the earlier hit stays.
    void Offer(const ObjectHit& hit) {
        if (!_order || hit.order > *_order) {
            Take({.kind = Kind::Object, .object = hit.object}, hit.order);
        }
    }

    // Replaces the best without comparing orders. It then holds the order of the road, or of the
    // sprite if there is no road, and that is what later objects must exceed.
    void TakeVehicle(const InputEventBridge& bridge) {
        if (const GameFieldObjectPtr road = GetGameFieldObject(bridge)) {
            Take({.kind = Kind::Object, .object = road}, road->sortingOrder());
        } else {
            Take({.kind = Kind::Other}, bridge.vehicleSprite->sortingOrder());
        }
    }

    // A last resort, taken only while nothing else has been found. Its order of 0 lets any later
    // object with a positive order replace it.
    void OfferForestObject(const GroundParticleLibraryObject& piece) {
        if (!_order) {
            Take({.kind = Kind::ForestObject, .forestObjectId = piece.Id()}, 0);
        }
    }

private:
    void Take(ClickPick pick, int order) {
        _best = std::move(pick);
        _order = order;
    }

    ClickPick _best;
    std::optional<int> _order;
};

} // namespace

// The sources are tried in a fixed order: display object, picture, then vehicle. The first one
// present decides, even if it leads to no object.
GameFieldObjectPtr GetGameFieldObject(const InputEventBridge& bridge) {
    if (bridge.dispObj()) {
        return OwnerOf(bridge.dispObj());
    }
    if (bridge.vfObject) {
        return AsFieldObject(bridge.vfObject->gameFieldObject());
    }
    return bridge.vehicleSprite ? AsFieldObject(bridge.vehicleSprite->parent()) : nullptr;
}

ClickPick PickForClick(engine::Vec2 screenPoint) {
    Ranking ranking;
    for (const engine::Hit& each : engine::Picking::AlongRay(screenPoint, kMostHits)) {
        engine::Node& node = each.node();
        const auto* bridge = node.Get<InputEventBridge>();
        const VisualFieldObject* picture = PictureOn(node);
        if (const ObjectHit hit = ObjectOn(node); hit.object) {
            // Sort orders mean little across layers, so a hit outside the default layer is not
            // ranked: it ends the walk and discards the best so far.
            if (hit.overlay) {
                // The field's cursor finds the vehicle under its bubble, as it does under its picture.
                return {.kind = OnVehicleBubble(node) ? Kind::Object : Kind::Overlay, .object = hit.object};
            }
            ranking.Offer(hit);
        } else if (picture && picture->node().Get<MissionPopup>()) {
            return {.kind = Kind::MissionMarker, .marker = &picture->node()};
        } else if (bridge && bridge->vehicleSprite) {
            ranking.TakeVehicle(*bridge);
        } else if (bridge && bridge->gpObject) {
            ranking.OfferForestObject(*bridge->gpObject);
        }
    }
    return ranking.best();
}

GameFieldObjectPtr PickForPress(engine::Vec2 screenPoint) {
    Ranking ranking;
    for (const engine::Hit& each : engine::Picking::AlongRay(screenPoint, kMostHits)) {
        const auto* bridge = each.node().Get<InputEventBridge>();
        if (const ObjectHit hit = ObjectOn(each.node()); hit.object) {
            ranking.Offer(hit);
        } else if (bridge && bridge->vehicleSprite) {
            ranking.TakeVehicle(*bridge);
        }
    }
    // A vehicle that stands on no road leaves a pick without an object, so the press gets null
    // even if an object was met before it.
    return ranking.best().object;
}

bool IsObjectAt(const GameFieldObject& object, engine::Vec2 screenPoint) {
    return std::ranges::any_of(
        engine::Picking::AlongRay(screenPoint, kMostHits),
        [&](const engine::Hit& hit) { return ObjectOn(hit.node()).object.get() == &object; });
}

} // namespace brumvale
