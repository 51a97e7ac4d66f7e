#include "gameplay/input/input_mode_build_road.h"

#include "field/geometry/iso_math.h"
#include "foundation/core/game.h"
#include "gameplay/roads/road_builder.h"

namespace brumvale {
namespace {

/// In cells; less than a road piece, so that no piece on the way is missed.
constexpr float kLongestStep = 1.0f;

engine::Vec3 IsoAt(engine::Vec2 screenPoint) {
    return IsoMath::ToIso(IsoMath::ScreenToWorld(screenPoint));
}

} // namespace

void InputModeBuildRoad::OnPointerClick(const Event& event) {
    StartAt(event.position);
}

void InputModeBuildRoad::OnBeginDrag(const Event& event) {
    StartAt(event.pressPosition);
}

void InputModeBuildRoad::StartAt(engine::Vec2 screenPoint) {
    const auto builder = Game::Facade::GetRoadBuilder();
    _lastPoint = IsoAt(screenPoint);
    builder->OnBeginDrag(_lastPoint);
    builder->OnDrag(_lastPoint);
}

void InputModeBuildRoad::OnDrag(const Event& event) {
    const auto builder = Game::Facade::GetRoadBuilder();
    const engine::Vec3 from = _lastPoint;
    const engine::Vec3 way = IsoAt(event.position) - from;
    const int steps = static_cast<int>(std::ceil(engine::Length(engine::Vec2(way)) / kLongestStep));
    // A mouse crosses many cells in a frame. Going one axis at a time keeps the pieces joined by their sides.
    for (int step = 1; step <= steps; ++step) {
        const engine::Vec3 next = from + way * (float(step) / float(steps));
        builder->OnDrag({next.x, _lastPoint.y, next.z});
        builder->OnDrag(next);
        _lastPoint = next;
    }
}

} // namespace brumvale
