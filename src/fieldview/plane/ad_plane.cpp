#include "fieldview/plane/ad_plane.h"

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "field/geometry/iso_math.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/life/animated_sprites.h"
#include "fieldview/plane/banner_view.h"
#include "fieldview/plane/flag_texture_generator.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"

#include <cmath>

namespace brumvale {
namespace {

using engine::kRadiansPerDegree;
using engine::Vec2;

constexpr Vec2 kStartPoint{-800.0f, -200.0f};
constexpr Vec2 kStartVelocity{1.2f, 0.0f};
/// The last one is never reached: it leads the plane away.
constexpr Vec2 kWaypoints[] = {{800, 200}, {-800, -300}, {800, 400}, {-500, 0}, {280000, -200}};
constexpr float kWaypointRadius = 400.0f;
/// A waypoint is given up when a timer, which gains a step in each frame, passes the limit.
constexpr float kTimerStep = 0.001f;
constexpr float kTimerLimit = 2.0f;

/// Units a frame.
constexpr float kSpeed = 2.0f;
/// Each frame it turns by the angle to the waypoint divided by this.
constexpr float kTurnSlowness = 250.0f;
constexpr float kMaxBank = 15.0f;
/// The nose angle of a plane that flies to the right.
constexpr float kNoseToTheRight = 30.0f;
/// Like the ground, the flight is seen at a slant, which keeps most of its circles on the screen.
constexpr float kForeshortening = 0.5f;

constexpr float kPanDistance = 400.0f;
constexpr float kMaxPan = 0.9f;
constexpr float kLowestPitch = 0.82f;
constexpr float kHighestPitch = 1.2f;
constexpr float kQuietest = 0.01f;
constexpr float kVolumeInTheMiddle = 1.1f;

} // namespace

void AdPlane::OnCreate() {
    engine::Widget::Of(node()).SetSize(Vec2(0.0f));
    BuildPictures();

    AudioManager& audio = AudioManager::Instance();
    _audioSource = node().Add<engine::AudioSource>();
    _audioSource->SetClip(audio.GetClip("Audio/sounds/sfx_plane"));
    _audioSource->SetLoop(true);
    _audioSource->SetMuted(!audio.SoundsEnabledFact());
    audio.SoundToggle.Add({this, &AdPlane::OnSoundToggle});
    node().SetActive(false);
}

void AdPlane::BuildPictures() {
    const engine::MaterialPtr material = engine::Material::Create();
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        materials->Register3dMaterial(material);
    }
    auto& generator = node().AddChild("FlagTextureGenerator").Add<FlagTextureGenerator>();
    Game::Facade::slots().flagTextureGenerator = generator;
    _flag = node().AddChild("Flag").Add<BannerView>(generator.texture(), material);
    _plane = node().AddChild("Plane").Add<engine::Image>();
    _plane->SetMaterial(material);
    _headings = LoadFrames("plane/heading_");
}

void AdPlane::OnSoundToggle(bool enabled) {
    _audioSource->SetMuted(!enabled);
}

void AdPlane::Show(const std::string& text, engine::Callback onClick) {
    if (node().activeSelf()) {
        return;
    }
    _idx = 0;
    _onClick = std::move(onClick);
    // Without an action it is only scenery, and taps go through to the field.
    _plane->SetBlocksPointer(static_cast<bool>(_onClick));
    _flag->SetBlocksPointer(static_cast<bool>(_onClick));
    _velocity = kStartVelocity;
    _position = kStartPoint;
    node().SetActive(true);
    UpdateSound();
    _audioSource->Play();
    Game::Facade::GetFlagTextureGenerator()->SetText(text);
    UpdatePictures();
}

void AdPlane::OnFrame() {
    _wptsc += kTimerStep;
    const Vec2 toWaypoint = kWaypoints[_idx] - _position;
    Steer(toWaypoint);
    _position += _velocity;
    UpdateSound();
    UpdatePictures();
    if (engine::Length(toWaypoint) <= kWaypointRadius || _wptsc > kTimerLimit) {
        _wptsc = 0.0f;
        if (++_idx == std::size(kWaypoints)) {
            node().SetActive(false);
        }
    }
}

void AdPlane::Steer(Vec2 toWaypoint) {
    const Vec2 ahead = engine::Normalized(_velocity);
    const Vec2 wanted = engine::Normalized(toWaypoint);
    const float offCourse =
        std::acos(std::clamp(ahead.x * wanted.x + ahead.y * wanted.y, -1.0f, 1.0f)) / kRadiansPerDegree;
    _velocity = IsoMath::Rotate(ahead, offCourse / kTurnSlowness) * kSpeed;
    _bankAngle = std::min(offCourse, kMaxBank);
}

void AdPlane::UpdateSound() {
    const int width = std::max(engine::Screen::Get().width(), 2);
    const float distance = engine::Length(_position);
    _audioSource->SetPan(std::clamp(_position.x / kPanDistance, -kMaxPan, kMaxPan));
    _audioSource->SetPitch(
        std::max(kHighestPitch * (1.0f - distance / static_cast<float>(width)), kLowestPitch));
    _audioSource->SetVolume(
        std::clamp(kVolumeInTheMiddle - distance / static_cast<float>(width / 2), kQuietest, 1.0f));
}

void AdPlane::UpdatePictures() {
    const Vec2 onScreen(_position.x, _position.y * kForeshortening);
    const float course = std::atan2(_velocity.y * kForeshortening, _velocity.x) / kRadiansPerDegree;
    _planeNoseA = std::atan2(_velocity.x, _velocity.y) / kRadiansPerDegree - 90.0f + kNoseToTheRight;
    _flag->widget().SetOffset(onScreen);
    _flag->node().SetLocalRotation(course);
    _flag->bender().Bend();
    if (_headings.empty()) {
        return;
    }
    // The picture of the nearest heading over the ground, turned by what little is left.
    const int count = static_cast<int>(_headings.size());
    const float step = 2.0f * engine::kPi / static_cast<float>(count);
    const float nearest = std::round(std::atan2(_velocity.y, _velocity.x) / step);
    const float drawn = std::atan2(std::sin(nearest * step) * kForeshortening, std::cos(nearest * step));
    const engine::SpritePtr& picture = _headings[(static_cast<int>(nearest) + count) % count];
    _plane->SetSprite(picture);
    _plane->widget().SetSize(picture->size()).SetPivot(picture->pivot()).SetOffset(onScreen);
    _plane->node().SetLocalRotation(course - drawn / kRadiansPerDegree);
}

} // namespace brumvale
