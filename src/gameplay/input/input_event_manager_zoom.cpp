// The zoom is the camera's size, but is reckoned as a scale: 1 at the normal size, and greater when closer.

#include "content/globals/vantrel_globals.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/input/input_event_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

constexpr float kNormalSize = 360.0f;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 1.5f;
constexpr float kLeastChange = 0.0001f;

/// A glide covers one in so many parts of the way that is left in each frame, until it is this near.
constexpr float kGlideParts = 120.0f;
constexpr float kGlideTolerance = 0.05f;
constexpr float kScalePerKey = 0.5f;

constexpr float kScalePerNotch = 0.1f;
/// A notch is paid out over a few frames, so that the view does not jump.
constexpr float kWheelShareOfFrame = 0.3f;
constexpr float kWheelLastStep = 0.002f;

float Scale() {
    return 2.0f - engine::Camera::Main().size() / kNormalSize;
}

float Clamped(float scale) {
    return std::clamp(scale, kMinScale, kMaxScale);
}

void JumpToScale(float scale) {
    engine::Camera::Main().SetSize((2.0f - Clamped(scale)) * kNormalSize);
}

void AddScale(float delta) {
    if (std::abs(delta) >= kLeastChange) {
        JumpToScale(Scale() + delta);
        UserInterface::Instance().GetHomeHud().OnCameraTranslate();
    }
}

void MultScale(float factor) {
    AddScale(Scale() * (factor - 1.0f));
}

void Pinch(const engine::Touch& a, const engine::Touch& b) {
    const float now = engine::Length(a.position - b.position);
    const float before = engine::Length((a.position - a.delta) - (b.position - b.delta));
    if (now > 0.0f && before > 0.0f) {
        MultScale(now / before);
    }
}

} // namespace

void InputEventManager::SetStartZoom(bool on) {
    _startZoom = on;
    if (on) {
        JumpToScale(kMinScale);
    }
}

void InputEventManager::SetZoomOutEffect(bool on) {
    _zoomOutEffect = on;
    SetStartZoom(!on && _startZoom);
    if (on) {
        JumpToScale(kMaxScale);
    }
}

void InputEventManager::UpdateZoom() {
    if (Glide()) {
        _wheelLeft = 0.0f;
        return;
    }
    AddScale(TakeWheelAxis());
    if (const auto& touches = engine::Scene::Get<engine::Input>().touches(); touches.size() == 2) {
        Pinch(touches[0], touches[1]);
    }
}

bool InputEventManager::Glide() {
    if (!_startZoom && !_zoomOutEffect) {
        return false;
    }
    const float target =
        _startZoom ? VantrelGlobals::TargetStarupScale : VantrelGlobals::TargetZoomOutEffectScale;
    const float wayLeft = target - Scale();
    if (std::abs(wayLeft) > kGlideTolerance) {
        AddScale(wayLeft / kGlideParts);
        return true;
    }
    _startZoom = false;
    _zoomOutEffect = false;
    return false;
}

float InputEventManager::TakeWheelAxis() {
    const float asked = _wheelLeft + engine::Scene::Get<engine::Input>().wheel() * kScalePerNotch;
    // What lies beyond the range is dropped, so that turning back takes effect at once.
    const float wayLeft = Clamped(Scale() + asked) - Scale();
    const float axis = std::abs(wayLeft) > kWheelLastStep ? wayLeft * kWheelShareOfFrame : wayLeft;
    _wheelLeft = wayLeft - axis;
    return axis;
}

void InputEventManager::HandleZoomKeys() {
    for (const auto& [key, step] :
         {std::pair(engine::Key::Z, -kScalePerKey), {engine::Key::X, kScalePerKey}}) {
        if (engine::Scene::Get<engine::Input>().WasPressed(key)) {
            // A glide to a scale out of range would never end, and would keep wheel and pinch locked.
            VantrelGlobals::TargetStarupScale = Clamped(Scale() + step);
            SetStartZoom(true);
        }
    }
}

} // namespace brumvale
