#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

namespace engine {
class Node;
}
class InputEventBridge;

/// The field object that a bridge's node is a part of, or null. A vehicle answers with the road under it.
GameFieldObjectPtr GetGameFieldObject(const InputEventBridge& bridge);

/// What a tap on the field has met.
struct ClickPick {
    enum class Kind {
        Ground,
        /// `object`; the field has the last word on what exactly is under the pointer.
        Object,
        /// A part of `object` that is drawn outside the field's own layer, such as its bubble.
        Overlay,
        /// `marker`, which takes the tap itself.
        MissionMarker,
        /// The abandoned building `forestObjectId`.
        ForestObject,
        /// A vehicle that stands on nothing.
        Other
    };

    Kind kind = Kind::Ground;
    GameFieldObjectPtr object;
    engine::Node* marker = nullptr;
    std::optional<std::string> forestObjectId;
};

/// Of what is drawn at the screen point the topmost wins, but a vehicle beats everything.
ClickPick PickForClick(engine::Vec2 screenPoint);
/// The same among field objects and vehicles alone; may be null.
GameFieldObjectPtr PickForPress(engine::Vec2 screenPoint);
/// Whether any part of the object is drawn at the screen point, even behind something else.
bool IsObjectAt(const GameFieldObject& object, engine::Vec2 screenPoint);

} // namespace brumvale
