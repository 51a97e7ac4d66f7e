/*
 * Runs a shower by moving one density value up, holding it and moving it down, and passing it to
 * the rain material and the field's desaturation. StartRain resets the state and has the view port
 * create the rain, Update advances it, and FinishRain takes the rain and the desaturation away.
 * Ending a shower through FinishRain directly does not notify the host.
 */
#include "fieldview/weather/rainfall_controller.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/field_scene.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/core/game.h"

namespace brumvale {
namespace {

constexpr const char* kRainDensity = "_rainDensity";

} // namespace

RainfallController::~RainfallController() {
    if (_started) {
        FinishRain();
    }
}

void RainfallController::StartRain() {
    _density = minDensity;
    _time = 0.0f;
    _started = true;
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        materials->RainfallFXMaterial()->SetFloat(kRainDensity, _density);
    }
    _viewPort = FieldScene::host() ? FieldScene::host()->viewPort() : nullptr;
    if (_viewPort) {
        _viewPort->CreateRainfall();
    }
}

void RainfallController::Update() {
    if (!_started) {
        return;
    }
    const float seconds = engine::Time().delta;
    const float change = seconds * (maxDensity - minDensity) / fadeDuration;
    // _time stands still during the rise, which at 0.08 a second takes 10 seconds from 0.2 to 1.0.
    // Once the hold has brought _time to `duration`, the second condition keeps the falling
    // density from rising again.
    if (_density < maxDensity && _time < duration) {
        _density = std::min(_density + change, maxDensity);
        ShowDensity();
        return;
    }
    _time += seconds;
    if (_time < duration) {
        return;
    }
    _density -= change;
    if (_density > minDensity) {
        ShowDensity();
        return;
    }
    // _started is cleared before the host is told, so if the host destroys the controller in that
    // call, the destructor does not finish the shower twice.
    FinishRain();
    if (FieldSceneHost* host = FieldScene::host()) {
        host->FinishRainfall();
    }
}

void RainfallController::ShowDensity() const {
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        materials->RainfallFXMaterial()->SetFloat(kRainDensity, _density);
        materials->SetDesaturation(maxDesaturation * _density / maxDensity);
    }
}

void RainfallController::FinishRain() {
    _started = false;
    if (_viewPort) {
        _viewPort->RemoveRainfall();
    }
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        materials->SetDesaturation(0.0f);
    }
}

// With a day of 400 seconds, a dusk of 40 and `now` at 0.3, the 40 seconds of rain and the dusk
// take 0.1 each; the leeway is 0.5 and the start falls between 0.3 and 0.8.
float RainfallController::CalculateRainStartTime(int dayLength, float now, int duskLength) {
    const float rain = static_cast<float>(duration + 2 * fadeDuration) / static_cast<float>(dayLength);
    const float dusk = static_cast<float>(duskLength) / static_cast<float>(dayLength);
    const float leeway = 1.0f - now - dusk - rain;
    return leeway > 0.0f ? now + leeway * engine::RandomValue() : -1.0f;
}

void RainfallController::ResetMaterialProperties(const engine::MaterialPtr& material) {
    if (!material) {
        return;
    }
    material->SetFloat(kRainDensity, 1.0f);
    material->SetFloat("_brightness", 0.15f);
    material->SetFloat("_lineLength", 0.01f);
    material->SetFloat("_lineWidth", 0.005f);
    material->SetFloat("_paralax", 0.01f);
    material->SetFloat("_speed", 0.5f);
}

} // namespace brumvale
