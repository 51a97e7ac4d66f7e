/*
 * Gathers a list's shapes into groups of one state, then writes each group out as one or more
 * calls. Groups point into the list and are written in the order they were opened, so shapes that
 * touch keep their painting order. The calls refer to the plan's own index arrays.
 */
#include "engine/render/draw_plan.h"

namespace brumvale::engine {
namespace {

/// How many groups a shape may be moved back over, and up to what size a group is searched for a gap.
constexpr size_t kMaxGroupsPassed = 8;
constexpr size_t kMaxShapesSearched = 256;
/// The part of the target that one call may draw with a dearer shader than those pixels need.
constexpr float kWasteAllowed = 0.5f;

} // namespace

bool DrawPlan::Group::MayTouch(const Rect& area) const {
    // A group too large to search counts as touched wherever its bounds overlap: a false yes costs
    // at most a call, a false no would break the painting order.
    return bounds.Overlaps(area) &&
           (shapes.size() > kMaxShapesSearched ||
            std::ranges::any_of(shapes, [&](const auto* shape) { return shape->bounds.Overlaps(area); }));
}

void DrawPlan::Make(const DrawList& list) {
    _groups.clear();
    _calls.clear();
    _indices.clear();
    _shapes.clear();
    for (const DrawList::Shape& shape : list.shapes) {
        Gather(shape);
    }
    for (const Group& group : _groups) {
        AddCalls(list, group);
    }
}

void DrawPlan::Gather(const DrawList::Shape& shape) {
    for (size_t passed = 0; passed < std::min(_groups.size(), kMaxGroupsPassed); ++passed) {
        Group& group = _groups[_groups.size() - 1 - passed];
        // State is tested before touching: within its own group the shape comes last, so overlap
        // there does no harm.
        if (group.state == shape.state) {
            group.bounds = group.bounds.Union(shape.bounds);
            group.shapes.push_back(&shape);
            return;
        }
        if (group.MayTouch(shape.bounds)) {
            break;
        }
    }
    _groups.push_back({shape.state, shape.bounds, {&shape}});
}

void DrawPlan::AddCalls(const DrawList& list, const Group& group) {
    const float allowed = list.targetSize.x * list.targetSize.y * kWasteAllowed;
    const auto indexCount = [&] { return static_cast<std::uint32_t>(_indices.size()); };
    const auto shapeCount = [&] { return static_cast<std::uint32_t>(_shapes.size()); };
    Call call{group.state, group.shapes.front()->needs, indexCount(), 0, shapeCount()};
    float covered = 0.0f;
    float wasted = 0.0f;
    for (const DrawList::Shape* shape : group.shapes) {
        const float area = shape->bounds.width() * shape->bounds.height();
        const unsigned needs = call.needs | shape->needs;
        // A shape that raises the call's needs makes all the area covered so far wasteful; one
        // that needs less wastes its own. On a 100 by 100 target 5000 is allowed: after 6000
        // pixels needing 0, a shape needing kBlending starts a new call. The first shape wastes
        // nothing, so no call is left empty.
        wasted = (needs == call.needs ? wasted : covered) + (needs == shape->needs ? 0.0f : area);
        if (wasted > allowed) {
            _calls.push_back(call);
            call = {group.state, 0, indexCount(), 0, shapeCount()};
            covered = 0.0f;
            wasted = 0.0f;
        }
        covered += area;
        call.needs |= shape->needs;
        call.indexCount += shape->indexCount;
        ++call.shapeCount;
        _shapes.push_back(static_cast<std::uint32_t>(shape - list.shapes.data()));
        const auto first = list.indices.begin() + shape->firstIndex;
        _indices.insert(_indices.end(), first, first + shape->indexCount);
    }
    _calls.push_back(call);
}

} // namespace brumvale::engine
