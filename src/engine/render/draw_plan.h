#pragma once

#include "engine/render/draw_list.h"

#include <cstdint>
#include <vector>

namespace brumvale::engine {

/// Turns a DrawList into few draw calls that give the same picture. A shape joins an earlier call when
/// nothing drawn in between touches it, and takes a dearer shader than it needs while that is cheaper than
/// another call.
class DrawPlan {
public:
    struct Call {
        int state = 0;
        unsigned needs = 0;
        /// A range of indices().
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// A range of shapes(), in the order drawn.
        std::uint32_t firstShape = 0;
        std::uint32_t shapeCount = 0;
    };

    void Make(const DrawList& list);

    const std::vector<Call>& calls() const { return _calls; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    /// The shapes of the list, by their index there, as the calls draw them.
    const std::vector<std::uint32_t>& shapes() const { return _shapes; }

private:
    using Shapes = std::vector<const DrawList::Shape*>;

    /// Shapes of one state that are drawn one after another.
    struct Group {
        int state = 0;
        Rect bounds;
        Shapes shapes;

        bool MayTouch(const Rect& area) const;
    };

    void Gather(const DrawList::Shape& shape);
    void AddCalls(const DrawList& list, const Group& group);

    std::vector<Group> _groups;
    std::vector<Call> _calls;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _shapes;
};

} // namespace brumvale::engine
