#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/fwd.h"

#include <vector>

namespace brumvale {

/// Keeps the one display object that the field treats as being under the pointer: a bubble if there is one,
/// otherwise the object or road that stands nearest to the viewer.
class GetObjectsUnderCursor : public engine::Component {
public:
    void Raycast(engine::Vec2 screenPoint);
    /// Empty or one. An object that has since been dropped reads as nothing.
    std::vector<DisplayObjectPtr> ObjectsUnderCursor() const;

private:
    std::weak_ptr<DisplayObject> _objectUnderCursor;
    /// Only filled during Raycast; kept for its capacity.
    std::vector<DisplayObject*> _listOfObjects;
};

} // namespace brumvale
