/*
 * Stacks the layers of the play area and passes camera moves on to the weather. The constructor
 * picks snow or clouds from the season once; onGameInitialized later sizes the snow or hooks the
 * clouds to the camera. Rain has a hook of its own, made in CreateRainfall and undone in
 * RemoveRainfall. Without a camera controller the view stays where it is and no hooks are made.
 */
#include "fieldview/viewport/game_view_port.h"

#include "content/globals/vantrel_globals.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "field/field_links.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/weather/cloud.h"
#include "fieldview/weather/rainfall_screen.h"
#include "fieldview/weather/snowfall.h"
#include "foundation/core/game.h"

namespace brumvale {
namespace {

/// The clouds move against the camera, which makes them seem high above the land.
constexpr float kCloudParallax = -0.5f;
/// The snow covers this many screens each way, and starts a quarter of one up and to the left.
constexpr int kSnowScreens = 2;
// On a screen 1920 wide the snow starts at -480 and, at two screens, reaches 3360.
constexpr int kSnowMarginsInScreen = 4;
constexpr engine::Vec2 kRainSize{2000.0f, 1500.0f};

void GlideTo(engine::Vec3 point) {
    if (const auto camera = Game::Facade::GetCameraController()) {
        camera->SmoothLookAt(point);
    }
}

} // namespace

GameViewPort::GameViewPort() {
    _container = addChild(std::make_shared<FSprite>());
    _tempContainer = _container->addChild(std::make_shared<FSprite>());
    if (VantrelGlobals::SEASON == Season::NEW_YEAR || VantrelGlobals::SEASON == Season::WINTER) {
        const engine::Screen& screen = engine::Screen::Get();
        _snowfall = addChild(std::make_shared<Snowfall>());
        _snowfall->setX(-(screen.width() / kSnowMarginsInScreen));
        _snowfall->setY(-(screen.height() / kSnowMarginsInScreen));
    } else {
        _cloud = addChild(std::make_shared<Cloud>());
    }
}

void GameViewPort::setField(GameFieldPtr field) {
    if (_field) {
        _field->removeFromParent();
    }
    _field = std::move(field);
    // Index 0 puts the field behind _tempContainer, which shares this container.
    _container->addChildAt(_field, 0);
}

void GameViewPort::onGameInitialized() {
    if (_snowfall) {
        const engine::Screen& screen = engine::Screen::Get();
        _snowfall->init(kSnowScreens * screen.width(), kSnowScreens * screen.height());
    }
    setAnimationEnabled(VantrelGlobals::SETTINGS_ANIMATION_ENABLED);
    // The hook is made only when there are clouds, which is why TranslateClouds can use _cloud
    // unchecked.
    if (const auto camera = Game::Facade::GetCameraController(); camera && _cloud) {
        camera->CameraMove.Add({this, &GameViewPort::TranslateClouds});
    }
}

void GameViewPort::setAnimationEnabled(bool value) {
    if (_snowfall) {
        _snowfall->setIsAnimationEnabled(value);
    } else {
        _cloud->setIsEnabled(value);
    }
}

void GameViewPort::centerViewPortOn(int x, int y, const engine::Callback& callback) {
    if (const auto camera = Game::Facade::GetCameraController()) {
        camera->LookAt(IsoMath::ToWorld(Cell{x, y}));
    }
    // Called even when there is no camera, so a caller waiting for it still goes on. The default
    // is an empty callback, which is called too.
    callback();
}

void GameViewPort::smoothTransitionCenterViewPortOn(int x, int y) {
    GlideTo(IsoMath::ToWorld(Cell{x, y}));
}

void GameViewPort::centerViewOn() {
    const auto& gameplay = FieldLinks::Get().gameplay;
    if (const GameFieldObjectPtr inHand = gameplay ? gameplay->objectInHand() : nullptr) {
        GlideTo(IsoMath::ObjectCenterWorld(*inHand));
    }
}

void GameViewPort::CreateRainfall() {
    if (_rainfall) {
        return;
    }
    _rainfall = addChild(std::make_shared<RainfallScreen>());
    _rainfall->setScaleX(kRainSize.x);
    _rainfall->setScaleY(kRainSize.y);
    // From here on the rain only gets the camera's moves added, so it has to start where the
    // camera stands now.
    const engine::Vec3 view = engine::Camera::Main().node().localPosition();
    _rainfall->setX(view.x);
    _rainfall->setY(view.y);
    if (const auto camera = Game::Facade::GetCameraController()) {
        camera->CameraMove.Add({this, &GameViewPort::TranslateWaterfall});
    }
}

void GameViewPort::RemoveRainfall() {
    if (!_rainfall) {
        return;
    }
    // The pointer is cleared before the hook is removed; a move in between finds no rain in
    // TranslateWaterfall and does nothing.
    removeChild(std::exchange(_rainfall, nullptr));
    if (const auto camera = Game::Facade::GetCameraController()) {
        // Has to name the same object and method as the Add in CreateRainfall.
        camera->CameraMove.Remove({this, &GameViewPort::TranslateWaterfall});
    }
}

void GameViewPort::TranslateClouds(engine::Vec3 cameraMove) {
    // A camera move of 10 in x shifts the clouds by -5.
    _cloud->Translate(kCloudParallax * cameraMove.x, kCloudParallax * cameraMove.y);
}

void GameViewPort::TranslateWaterfall(engine::Vec3 cameraMove) {
    if (_rainfall) {
        _rainfall->Translate(cameraMove.x, cameraMove.y);
    }
}

} // namespace brumvale
