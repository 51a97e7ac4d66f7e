/*
 * Draws a dark overlay with a hole around a target by setting parameters of one material. Show and
 * Hide choose an action and load a frame counter through Begin; OnFrame runs the counter down and
 * reads the target's place anew, so the hole still follows after the animation has ended. Once the
 * target is gone, OnFrame closes the overlay unless a fade-out is running. Build must come first,
 * as it creates the material that the rest writes to.
 */
#include "ui/tutorial/round_vingette_controller.h"

#include "content/globals/vantrel_globals.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"

namespace brumvale {
namespace {

// Half the count of a show, so the fade-out takes half as long.
constexpr float kHideFrames = 30.0f;
/// In screen heights.
constexpr float kFinalRadius = 0.15f;
constexpr float kFullDarkness = 0.7f;
constexpr float kUnseenDarkness = 0.01f;
constexpr float kCameraViscosity = 0.4f;

} // namespace

void RoundVingetteController::Build() {
    _vingetteMaterial = engine::Material::Create(engine::Shader::Vignette);
    auto& overlay = node().Add<engine::Image>(engine::Color{});
    overlay.SetMaterial(_vingetteMaterial);
    overlay.SetBlocksPointer(false);
    overlay.widget().Stretch();
    // Has to follow the creation of the material, since Close sets its colour.
    Close();
}

void RoundVingetteController::Show(engine::Node& target, float speed, bool moveCamera) {
    // Repeating the call for the same target lets the animation go on instead of starting it over.
    if (_target == &target && _action == Action::Showing) {
        return;
    }
    _target = target;
    _uiTarget = target.Get<engine::Widget>();
    _speed = speed;
    Begin(Action::Showing, showAnimationFrames);
    if (const auto camera = Game::Facade::GetCameraController(); camera && moveCamera) {
        camera->SetFollowObjectViscosity(kCameraViscosity);
        camera->SetFollowObject(&target);
    }
}

void RoundVingetteController::Show(engine::Vec3 position) {
    if (_target && _target->worldPosition() == position && _action == Action::Showing) {
        return;
    }
    // FollowTarget prefers a widget to _target, so one left from an earlier show would keep the
    // hole.
    _uiTarget = nullptr;
    SetTargetPosition(position);
    Begin(Action::Showing, showAnimationFrames);
}

void RoundVingetteController::Hide() {
    if (_action == Action::Hiding) {
        return;
    }
    if (const auto camera = Game::Facade::GetCameraController(); camera && _target) {
        camera->SetFollowObject(nullptr);
        camera->StopMovement();
    }
    // A show that has not darkened anything yet is called off.
    if (!_target || _vingetteMaterial->GetColor("_Color").a <= kUnseenDarkness) {
        Close();
    } else {
        Begin(Action::Hiding, kHideFrames);
    }
}

void RoundVingetteController::SetTargetPosition(engine::Vec3 position) {
    if (!_tempObject) {
        _tempObject = engine::Node::Create("VignetteTarget");
    }
    _tempObject->SetWorldPosition(position);
    _target = _tempObject;
}

engine::Rect RoundVingetteController::RectTransformToScreenSpace(engine::Widget& rectangle) {
    return rectangle.ScreenRect();
}

void RoundVingetteController::OnFrame() {
    if (_target) {
        FollowTarget();
    } else if (_action != Action::Hiding) {
        // Its target is gone, and nobody may be left to hide it.
        Close();
    }
    if (_showAnimationFramesCounter <= 0) {
        return;
    }
    // Scaled by the elapsed time, so the length of the animation does not depend on the real frame
    // rate.
    _showAnimationFramesCounter -= engine::Time().delta * VantrelGlobals::FRAME_RATE;
    // The last step can take the counter below zero, which would shrink the hole past its final
    // radius.
    const float left = std::max(_showAnimationFramesCounter, 0.0f) / showAnimationFrames;
    if (_action == Action::Showing) {
        _vingetteMaterial->SetFloat("_Radius", left * _speed + kFinalRadius);
        // As left falls from 1 to 0, this rises from -0.3, which SetDarkness clamps to 0. The
        // screen begins to darken once left is below 0.7.
        SetDarkness(kFullDarkness - left);
    } else if (left > 0) {
        SetDarkness(left * kFullDarkness);
    } else {
        Close();
    }
}

void RoundVingetteController::Begin(Action action, float frames) {
    _action = action;
    _showAnimationFramesCounter = frames;
}

void RoundVingetteController::FollowTarget() {
    const engine::Vec2 centre = _uiTarget ? RectTransformToScreenSpace(*_uiTarget).center()
                                          : engine::Vec2(IsoMath::WorldToScreen(_target->worldPosition()));
    const engine::Vec2 screen = engine::Screen::Get().size();
    _vingetteMaterial->SetFloat("_PosX", centre.x / screen.x);
    // Turns the vertical axis over: a centre at 100 on a screen 500 high gives 0.8.
    _vingetteMaterial->SetFloat("_PosY", 1.0f - centre.y / screen.y);
    _vingetteMaterial->SetFloat("_Aspect", screen.x / screen.y);
}

void RoundVingetteController::SetDarkness(float alpha) {
    _vingetteMaterial->SetColor("_Color", engine::Color{}.WithAlpha(engine::Clamp01(alpha)));
}

void RoundVingetteController::Close() {
    _target = nullptr;
    _uiTarget = nullptr;
    Begin(Action::None, 0.0f);
    SetDarkness(0.0f);
    node().SetActive(false);
}

} // namespace brumvale
