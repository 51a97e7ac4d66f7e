#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace brumvale {

/// Moves the camera on whose node it sits: drags and the glide after them, smooth scrolling and following,
/// all held near the opened land by a soft margin. Points are in the world. Depth and zoom are left alone.
class CameraController : public engine::Component {
public:
    enum class ModeEnum { SmoothDamp, Lerp };

    /// How many cells beyond the opened land the camera may rest.
    static constexpr int MaxBoundsOffset = 30;

    explicit CameraController(ModeEnum mode = ModeEnum::SmoothDamp) : _mode(mode) {}

    engine::Vec3 currentPosition() const;
    /// Moves by that much, whatever the bounds.
    void Translate(engine::Vec3 vector);
    /// Jumps there; beyond the bounds it is then drawn back a little with each frame.
    void LookAt(engine::Vec3 point);
    void SmoothLookAt(engine::Vec3 point);
    /// Ends scrolling and following, but not the glide after a drag.
    void StopMovement();

    /// May be null.
    engine::Node* FollowObject() const;
    void SetFollowObject(engine::Node* object);
    /// The share of the distance to that object that is made up in a second.
    void SetFollowObjectViscosity(float viscosity) { _followObjectViscosity = viscosity; }

    /// These only note the speed for the glide; the dragging itself is done with Translate.
    void OnBeginDrag();
    void OnDrag(engine::Vec3 delta);
    void OnEndDrag(engine::Vec3 delta);

    /// Widens the bounds to take in the sector of these coordinates.
    void UpdateBounds(int pointX, int pointY);
    void ClearBounds();

    /// With the movement just made; at least once a frame, even if that is zero.
    engine::Signal<engine::Vec3> CameraMove;
    /// The keyboard's drift, and the direction into which it turns.
    engine::Vec3 CameraObserverVector{0.0f};
    engine::Vec3 CameraObserverDirection{0.0f};

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Vec3 clampPositionByBounds(engine::Vec3 from, engine::Vec3 to) const;
    void NoteDragSpeed(engine::Vec3 delta);
    void Glide();
    void Follow();
    void Drift();
    void UpdateUsingSmoothDamp();
    void UpdateUsingLerp();

    ModeEnum _mode;
    float _followObjectViscosity = 0.4f;
    float _cameraZ = 0.0f;
    bool _smoothScrollActive = false;
    bool _drag = false;
    engine::Vec3 _smoothScrollTarget{0.0f};
    engine::Vec3 _velocity{0.0f};
    engine::Vec3 _dragVectorNormalized{0.0f};
    float _dragVectorMagnitude = 0.0f;
    engine::Handle<engine::Node> _followObject;
    /// The smallest and the largest cell coordinates.
    engine::Vec2 _topRightBoundsPoint{0.0f};
    engine::Vec2 _bottomLeftBoundsPoint{0.0f};
};

} // namespace brumvale
