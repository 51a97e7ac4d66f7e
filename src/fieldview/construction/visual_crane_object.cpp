/*
 * Builds a crane out of sprite nodes and runs its work as a coroutine. setGameFieldObject turns
 * the object's depth into the carriage's two ends, its stops and its speed; Work then repeats a
 * move, a lowering, a rest and a raising until it is stopped. Work moves the carriage node while
 * the animator moves the load and rope inside it, so the two don't interfere.
 */
#include "fieldview/construction/visual_crane_object.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/construction/construction_site_sprite.h"
#include "fieldview/construction/scaffolding.h"
#include "foundation/display/symbols.h"

#include <cmath>

namespace brumvale {
namespace {

using engine::Node;
using engine::Vec2;

// Both the length of the hoist clips and the time Work waits for them, so the two stay in step.
constexpr float kHoistSeconds = 3.5f;
constexpr float kShortestRest = 3.0f;
constexpr float kLongestRest = 10.0f;

/// The tower stands this far into the site along x, and at this cell along y.
constexpr float kInsetCells = 0.35f;
constexpr int kTowerCell = 1;
constexpr int kTowerLevels = 6;
constexpr float kJibHeight = kTowerLevels * Scaffolding::SEGMENT_HEIGHT;
constexpr int kLongestJibCells = 12;
/// The rope's picture is as long as the first.
constexpr float kRaisedRope = 16.0f;
constexpr float kLoweredRope = 100.0f;

engine::AnimatorController Hoisting() {
    using namespace engine::anim;
    // The rope stretches as the load sinks: lowered, its scale is 100 / 16 = 6.25. The same easing
    // on both keeps the load at the rope's end.
    const auto hoist = [](const char* state, float from, float to) {
        return State(
            state, Position({{0, {0, -from}}, {kHoistSeconds, {0, -to}, Ease::InOut}}, "Load"),
            ScaleXY({{0, {1, from / kRaisedRope}}, {kHoistSeconds, {1, to / kRaisedRope}, Ease::InOut}},
                    "Rope"));
    };
    return {hoist("idle", kRaisedRope, kRaisedRope).Lasting(0), hoist("down", kRaisedRope, kLoweredRope),
            hoist("up", kLoweredRope, kRaisedRope)};
}

} // namespace

VisualCraneObject& VisualCraneObject::Build() {
    Parts parts;
    const auto add = [&parts](Node& parent, const char* name, engine::SpritePtr sprite, Vec2 position) {
        Node& piece = parent.AddChild(name);
        piece.SetLocalPosition(position);
        parts.renderers.emplace_back(piece.Add<engine::SpriteView>(std::move(sprite)));
    };
    Node& root = Node::Create("Crane");
    root.SetActive(false);
    Node& rig = root.AddChild("Rig");
    // kContainerY undoes the drop of the container that the site hangs the crane on. Six levels of
    // 26 then put the rig's origin 156 up, level with the jib.
    rig.SetLocalPosition(Vec2(IsoMath::ToWorld(kInsetCells, 0)) +
                         Vec2(0, ConstructionSiteSprite::kContainerY + kJibHeight));

    const Vec2 top = IsoMath::ToWorld(0, kTowerCell);
    for (int level = 0; level < kTowerLevels; ++level) {
        add(rig, "Tower", Res::getGuiSprite(level == 0 ? "Content/crane_bottom" : "Content/crane_middle"),
            top + Vec2(0, float(level * Scaffolding::SEGMENT_HEIGHT) - kJibHeight));
    }
    add(rig, "Cab", engine::Sprite::Find("effects/crane_cab"), top);
    Node& jib = rig.AddChild("Jib");
    // Segments are added in cell order because setGameFieldObject works out a segment's cell from
    // its child index.
    for (int cell = 0; cell < kLongestJibCells; ++cell) {
        add(jib, "Segment", engine::Sprite::Find("effects/crane_jib"),
            IsoMath::ToWorld(Cell{0, kTowerCell + cell}));
    }
    Node& carriage = rig.AddChild("Carriage");
    add(carriage, "Rope", engine::Sprite::Find("effects/crane_rope"), Vec2(0.0f));
    add(carriage, "Load", engine::Sprite::Find("effects/crane_load"), {0, -kRaisedRope});
    add(carriage, "Trolley", engine::Sprite::Find("effects/crane_trolley"), Vec2(0.0f));
    parts.animator = carriage.Add<engine::Animator>(Hoisting());
    return root.Add<VisualCraneObject>(std::move(parts), jib, carriage);
}

void VisualCraneObject::setGameFieldObject(GameFieldObject* owner) {
    VisualFieldObject::setGameFieldObject(owner);
    const int depth = owner ? owner->isoSizeY() : 0;
    // Also keeps a zero out of the division below. The values of an earlier fit stay.
    if (depth <= kInnerCell) {
        return;
    }
    _outerEnd = IsoMath::ToWorld(Cell{0, depth});
    _innerEnd = IsoMath::ToWorld(Cell{0, kInnerCell});
    // A depth of 6 gives 3 parts, so stops 0 to 3; its 3 cells of travel at 80 frames each make
    // 240 steps.
    _parts = (depth + 1) / 2;
    _step = engine::Length(_outerEnd - _innerEnd) / float((depth - kInnerCell) * STEPS_IN_ISO_CELL);
    _carriage->SetLocalPosition(_outerEnd);
    for (int cell = 0; cell < _jib->childCount(); ++cell) {
        _jib->Child(cell).SetActive(kTowerCell + cell < depth);
    }
}

void VisualCraneObject::OnAnimationStart() {
    // A second loop would fight over the same carriage.
    if (!_routine.running()) {
        _routine = StartTask(Work());
    }
}

engine::Task VisualCraneObject::Work() {
    while (true) {
        GetAnimator()->SetTrigger("idle");
        // With no parts, stop 0 would be the one possible draw, and MoveToAnotherStop would never
        // find a different one.
        if (_parts > 0) {
            co_await MoveToAnotherStop();
        }
        GetAnimator()->SetTrigger("down");
        co_await engine::Seconds(kHoistSeconds);
        co_await engine::Seconds(engine::RandomRange(kShortestRest, kLongestRest));
        GetAnimator()->SetTrigger("up");
        co_await engine::Seconds(kHoistSeconds);
    }
}

engine::Task VisualCraneObject::MoveToAnotherStop() {
    for (const int last = _toPart; _toPart == last;) {
        _toPart = engine::RandomRange(0, _parts + 1);
    }
    // Read from the node, since a stopped run may have left the carriage between stops.
    const engine::Vec3 start = _carriage->localPosition();
    const engine::Vec3 target = engine::Lerp(_outerEnd, _innerEnd, float(_toPart) / float(_parts));
    // At depth 6, two stops on is 2 cells, or 160 frames. The last frame has a share of 1, so the
    // carriage ends on the target; its pace follows the frame rate.
    const auto frames = static_cast<int>(std::nearbyint(engine::Length(target - start) / _step));
    for (int frame = 1; frame <= frames; ++frame) {
        _carriage->SetLocalPosition(engine::Lerp(start, target, float(frame) / float(frames)));
        co_await engine::NextFrame();
    }
}

} // namespace brumvale
