#include "fieldview/weather/cloud.h"

#include "engine/core/random.h"
#include "engine/picking/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "fieldview/daylight/materials_manager.h"
#include "foundation/core/game.h"
#include "foundation/display/movie_clip.h"

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

constexpr double ShowHideSpeed = 0.004;
constexpr double TargetAlpha = 0.3;
constexpr double MAX_DISTANCE = 3000;
constexpr int kLongestFlightFrames = 1000;
constexpr float kStartRange = 500.0f;
constexpr float kTopSpeed = 0.5f;
/// The longest step in which the picture follows the cloud, in pixels of the screen.
constexpr float kLongestStepPixels = 4.0f;

/// Gives a cloud its frames.
class CloudAnimation : public engine::Component {
public:
    explicit CloudAnimation(Cloud& instance) : _instance(instance) {}

    void OnFrame() override {
        if (_instance) {
            _instance->handlerEnterFrame();
        }
    }

private:
    engine::Handle<Cloud> _instance;
};

} // namespace

Cloud::Cloud() {
    const auto materials = Game::Facade::GetMaterialsManager();
    _cloud = std::make_shared<ParticleCloud>(materials ? materials->GameFieldObjectMaterial() : nullptr);
    if (auto* collider = _cloud->node().Get<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    node().AddChild("CloudAnimation").Add<CloudAnimation>(*this);
}

void Cloud::setIsEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        addChild(_cloud);
        restart();
    } else {
        _cloud->removeFromParent();
    }
}

void Cloud::Translate(float dx, float dy) {
    _position += engine::Vec2(dx, dy);
    Show(false);
}

void Cloud::Show(bool now) {
    const engine::Affine& toWorld = node().ToWorld();
    const engine::Vec2 pixelsPerUnit =
        engine::Vec2(engine::Length(toWorld.xAxis), engine::Length(toWorld.yAxis)) *
        engine::Camera::Main().PixelsPerUnit();
    // Both ways at once, so that a cloud drifting aslant is painted again no more often than along its
    // longer way.
    const engine::Vec2 behind = (_position - _shown) * pixelsPerUnit;
    if (!now && std::max(std::abs(behind.x), std::abs(behind.y)) < StepInPixels()) {
        return;
    }
    _shown = _position;
    _cloud->setX(_shown.x);
    _cloud->setY(_shown.y);
}

float Cloud::StepInPixels() const {
    // The picture is soft and shown larger than it is drawn: moved by one of its own pixels, the screen
    // under it changes by a few levels at most, as it does when it moves by one of the screen's. Seen from
    // near, on a large screen, a step stays within a few pixels all the same.
    const engine::SpritePtr& picture = _cloud->sprite();
    const engine::Texture* page = picture ? picture->texture().get() : nullptr;
    if (!page || picture->uv().width() <= 0.0f) {
        return 1.0f;
    }
    const float unitsPerTexel = picture->trimmedBounds().width() / (picture->uv().width() * page->width());
    const float pixelsPerUnit =
        engine::Length(_cloud->node().ToWorld().xAxis) * engine::Camera::Main().PixelsPerUnit();
    return std::clamp(std::round(unitsPerTexel * pixelsPerUnit), 1.0f, kLongestStepPixels);
}

void Cloud::handlerEnterFrame() {
    Translate(_speed.x, _speed.y);
    switch (_mode) {
    case MODE_SHOW:
        _cloud->setAlpha(_cloud->alpha() + ShowHideSpeed);
        _mode = _cloud->alpha() >= TargetAlpha ? MODE_FLY : MODE_SHOW;
        break;
    case MODE_FLY:
        ++_framesFlown;
        break;
    case MODE_HIDE:
        _cloud->setAlpha(_cloud->alpha() - ShowHideSpeed);
        if (_cloud->alpha() <= 0) {
            restart();
        }
        break;
    }
    if (std::max(std::abs(_position.x), std::abs(_position.y)) > MAX_DISTANCE ||
        _framesFlown > kLongestFlightFrames) {
        _mode = MODE_HIDE;
    }
}

void Cloud::restart() {
    _framesFlown = 0;
    _position = {engine::RandomRange(-kStartRange, kStartRange),
                 engine::RandomRange(-kStartRange, kStartRange)};
    Show(true);
    _speed = {engine::RandomRange(-kTopSpeed, kTopSpeed), engine::RandomRange(-kTopSpeed, kTopSpeed)};
    _cloud->setAlpha(0);
    _mode = MODE_SHOW;
}

} // namespace brumvale
