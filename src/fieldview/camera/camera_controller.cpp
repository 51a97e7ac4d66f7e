/*
 * Moves the camera by letting glide, following, drift and smooth scrolling act one after another
 * in each frame. Each step starts from the position the last one left and ends in LookAt, which
 * restores the stored depth, applies the soft bounds and emits CameraMove. Translate goes round
 * the bounds, so a drag may leave them and the later frames bring the camera back. Drag events
 * only record a speed and a direction, which Glide uses up once the drag has ended.
 */
#include "fieldview/camera/camera_controller.h"

#include "engine/scene/scene.h"
#include "field/geometry/iso_math.h"
#include "fieldview/field_scene.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

using engine::Length;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

constexpr float kSmoothScrollTime = 0.4f;
constexpr float kSmoothMaxSpeed = 10000.0f;
constexpr float kVelocityTolerance = 1.0f;
constexpr float kDistanceTolerance = 1.0f;
constexpr float kMinimumScrollSpeed = 0.5f;
/// The fastest glide, in world units a second, which friction stops after about 330 units. A press, a big
/// move and a release that arrive within one frame would otherwise turn that frame's jump into a flight
/// across the land.
constexpr float kMaxGlideSpeed = 2000.0f;
/// What a frame leaves of the glide's speed.
constexpr float kSlideFriction = 0.9f;
/// How many frames the keyboard's drift takes to turn.
constexpr float kDriftInertia = 30.0f;
/// The share of the way back into the bounds that one move makes, and the squared excess that is let pass.
constexpr float kPullBack = 0.05f;
constexpr float kToleratedExcess = 0.1f;

Vec3 DirectionOf(Vec3 v) {
    // Shorter vectors count as no direction, which also keeps the division away from zero.
    constexpr float kShortest = 0.00001f;
    const float length = Length(v);
    return length < kShortest ? Vec3(0.0f) : v / length;
}

} // namespace

void CameraController::OnCreate() {
    // The depth has to be read first, because SmoothLookAt and LookAt put it into the positions
    // they build.
    _cameraZ = currentPosition().z;
    SmoothLookAt(Vec3(0.0f));
}

Vec3 CameraController::currentPosition() const {
    return node().worldPosition();
}

void CameraController::Translate(Vec3 vector) {
    node().SetWorldPosition(currentPosition() + vector);
    CameraMove.Emit(vector);
}

void CameraController::LookAt(Vec3 point) {
    const Vec3 from = currentPosition();
    const Vec3 to = clampPositionByBounds(from, {point.x, point.y, _cameraZ});
    node().SetWorldPosition(to);
    CameraMove.Emit(to - from);
}

Vec3 CameraController::clampPositionByBounds(Vec3 from, Vec3 to) const {
    const Vec2 cell(IsoMath::ToIso({to.x, to.y, 0.0f}));
    const Vec2 margin(MaxBoundsOffset);
    // This is the way from the cell to the nearest allowed one, and zero inside the bounds. With
    // bounds at 0 and a margin of 30, a cell x of 50 gives -20.
    const Vec2 correction =
        glm::clamp(cell, _topRightBoundsPoint - margin, _bottomLeftBoundsPoint + margin) - cell;
    if (glm::dot(correction, correction) <= kToleratedExcess) {
        return to;
    }
    // The pull is a twentieth of the excess plus a twentieth of the move just made, turned back. A
    // resting camera 20 cells too far out is thus drawn in by 1 cell, then by 0.95, and so on.
    const Vec2 pull = kPullBack * (correction + Vec2(IsoMath::ToIso(from - to)));
    return to + Vec3(Vec2(IsoMath::ToWorld(pull.x, pull.y)), 0.0f);
}

void CameraController::SmoothLookAt(Vec3 point) {
    // The velocity is left as it is, so a scroll that gets a new target midway carries on at its
    // present speed.
    _smoothScrollTarget = {point.x, point.y, _cameraZ};
    _smoothScrollActive = true;
}

void CameraController::StopMovement() {
    _smoothScrollActive = false;
    _followObject = nullptr;
    _velocity = Vec3(0.0f);
}

engine::Node* CameraController::FollowObject() const {
    return _followObject.get();
}

void CameraController::SetFollowObject(engine::Node* object) {
    _followObject = object;
}

void CameraController::OnBeginDrag() {
    StopMovement();
}

void CameraController::OnDrag(Vec3 delta) {
    _drag = true;
    NoteDragSpeed(delta);
}

void CameraController::OnEndDrag(Vec3 delta) {
    NoteDragSpeed(delta);
    _drag = false;
}

void CameraController::NoteDragSpeed(Vec3 delta) {
    // Speed is in world units a second: 20 units in a 0.02 second frame give 1000, while 100 units
    // would give 5000 and are held to 2000. A frame of no length counts as standing still, which
    // avoids dividing by zero.
    _dragVectorMagnitude =
        Time().delta > 0.0f ? std::min(Length(delta) / Time().delta, kMaxGlideSpeed) : 0.0f;
    _dragVectorNormalized = DirectionOf(delta);
}

void CameraController::UpdateBounds(int pointX, int pointY) {
    const Vec2 corner(pointX * IsoMath::SectorSize, pointY * IsoMath::SectorSize);
    // The bounds begin as the single point 0, 0 and only grow until ClearBounds, so the origin
    // stays inside them.
    _topRightBoundsPoint = glm::min(_topRightBoundsPoint, corner);
    _bottomLeftBoundsPoint = glm::max(_bottomLeftBoundsPoint, corner);
}

void CameraController::ClearBounds() {
    _topRightBoundsPoint = Vec2(0.0f);
    _bottomLeftBoundsPoint = Vec2(0.0f);
}

void CameraController::OnFrame() {
    Glide();
    Follow();
    Drift();
    if (_smoothScrollActive && _mode == ModeEnum::SmoothDamp) {
        UpdateUsingSmoothDamp();
    } else if (_smoothScrollActive) {
        UpdateUsingLerp();
    }
}

void CameraController::Glide() {
    if (!_drag && _dragVectorMagnitude > kMinimumScrollSpeed) {
        LookAt(currentPosition() + _dragVectorNormalized * _dragVectorMagnitude * Time().delta);
        // Scaling the exponent by the frame's length makes the slowing independent of the frame
        // rate: two half-length frames leave 0.9 of the speed, just as one full frame does. From
        // 2000 the glide drops below the minimum after 79 standard frames.
        _dragVectorMagnitude *= std::pow(kSlideFriction, Time().delta / engine::kFrameSeconds);
    }
}

void CameraController::Follow() {
    if (_followObject) {
        LookAt(engine::Lerp(currentPosition(), _followObject->worldPosition(),
                            _followObjectViscosity * Time().delta));
    }
}

// Moves even by zero, which is what draws a camera that was dragged too far back into the bounds.
void CameraController::Drift() {
    // The result has length one or zero, so a drift starts at full speed and only its turning is
    // gradual, by about 2 degrees in the first frame of a right-angled turn. A zero direction does
    // not by itself end a drift.
    CameraObserverVector = DirectionOf(CameraObserverVector + CameraObserverDirection / kDriftInertia);
    LookAt(currentPosition() + CameraObserverVector);
}

void CameraController::UpdateUsingSmoothDamp() {
    const Vec3 from = currentPosition();
    // Bringing the target to within 10000 * 0.4 = 4000 units limits the speed of a long scroll.
    const Vec2 inReach =
        engine::MoveTowards(Vec2(from), Vec2(_smoothScrollTarget), kSmoothMaxSpeed * kSmoothScrollTime);
    Vec3 next = engine::SmoothDamp(from, Vec3(inReach, _cameraZ), _velocity, kSmoothScrollTime, Time().delta);
    // The velocity is tested after the damping step has updated it; tested before, a scroll from
    // rest would end at once.
    if (Length(_velocity) < kVelocityTolerance) {
        _smoothScrollActive = false;
        _velocity = Vec3(0.0f);
        next = _smoothScrollTarget;
    }
    if (FieldSceneHost* host = FieldScene::host()) {
        host->OnCameraTranslate();
    }
    LookAt(next);
}

void CameraController::UpdateUsingLerp() {
    // Here the constant acts as a share per second: a 0.02 second frame covers 0.8 percent of the
    // remaining way. The approach slows without arriving, so the last unit is made in one jump.
    const Vec3 next = engine::Lerp(currentPosition(), _smoothScrollTarget, kSmoothScrollTime * Time().delta);
    _smoothScrollActive = Length(next - _smoothScrollTarget) >= kDistanceTolerance;
    LookAt(_smoothScrollActive ? next : _smoothScrollTarget);
}

} // namespace brumvale
