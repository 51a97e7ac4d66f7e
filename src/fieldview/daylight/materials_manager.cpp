/*
 * Turns one number, the time of day, into the colours and desaturation of materials that many
 * pictures share, so that a change of light is written once for each material rather than for each
 * object. SetDayTime evaluates the gradients, keeps the resulting default colour and desaturation,
 * and passes them on to the shared sprite materials and to the models' materials registered so
 * far. The kept values let a material registered later start in step with the rest. A desaturation
 * set on its own lasts until the next SetDayTime, which works it out anew from the light.
 */
#include "fieldview/daylight/materials_manager.h"

#include "engine/animation/curve.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "fieldview/forest/ground_particle.h"
#include "fieldview/weather/rainfall_controller.h"

namespace brumvale {
namespace {

using engine::Color;
using engine::Gradient;
using engine::Material;
using engine::MaterialPtr;

constexpr const char* kColor = "_Color";
constexpr const char* kDesaturation = "_DesaturationValue";

/// Compared in double precision, so the floats nearest to the limits count as night.
bool IsNight(double dayTime) {
    // Night runs across the end of the day, hence the "or" below: 0.9 and 0.05 are both night, 0.5
    // is not.
    constexpr double kNightBegins = 0.85;
    constexpr double kNightEnds = 0.08;
    return dayTime > kNightBegins || dayTime < kNightEnds;
}

/// From the night through a rosy dawn to white, and back through a golden dusk.
Gradient ThroughTheDay(Color night) {
    // The first and last keys share one colour, so the times 0 and 1 look the same.
    return {{0.0f, night},   {0.2f, Color::Hex(0xd9b0c0, 0.92f)}, {0.35f, Color::Hex(0xffe6cf)},
            {0.5f, Color{}}, {0.66f, Color::Hex(0xffdcae)},       {0.8f, Color::Hex(0xdca0a4, 0.92f)},
            {1.0f, night}};
}

// This alpha ends up as desaturation, not transparency: 0.66 at night gives the field sprites a
// desaturation of 0.34.
const Gradient kDayLightGradient = ThroughTheDay(Color::Hex(0x8497de, 0.66f));
const Gradient kDeepForestGradient = ThroughTheDay(Color::Hex(0x687ec6));
// Here the alpha does reach the material, as part of its tint.
const Gradient kWaterParticlesGradient = ThroughTheDay(Color::Hex(0x93a9e8, 0.8f));

} // namespace

MaterialsManager::MaterialsManager()
    : _fieldSpritesMaterial(Material::Create()), _nightLightSpritesMaterial(Material::Create()),
      _waterParticlesMaterial(Material::Create()), _fieldPopupMaterial(Material::Create()),
      _deepForestObjectMaterial(Material::Create()),
      _rainfallFXMaterial(Material::Create(engine::Shader::Rain)) {
    RainfallController::ResetMaterialProperties(_rainfallFXMaterial);
    engine::LogInfo("Materials manager initialized");
}

engine::SpritePtr MaterialsManager::VehicleLightsSprite() const {
    return engine::Sprite::Find("ground/headlight");
}

Color MaterialsManager::GetColorForTime(float dayTime) {
    return kDayLightGradient.Evaluate(dayTime);
}

// Its alpha would make the trees see-through.
Color MaterialsManager::GetDeepForestColorForTime(float dayTime) {
    return kDeepForestGradient.Evaluate(dayTime).WithAlpha(1.0f);
}

bool MaterialsManager::IsNightTime() const {
    return IsNight(_dayTime);
}

void MaterialsManager::SetDayTime(float dayTime) {
    // Must come before _dayTime is overwritten, as it compares the old time with the new. Going
    // from 0.84 to 0.86 raises the flag, and a further step to 0.87 lowers it again, so it has to
    // be read after each call.
    _needUpdateLightsFlag = IsNight(dayTime) != IsNight(_dayTime);
    _dayTime = dayTime;

    const Color light = GetColorForTime(dayTime);
    _defaultColor = light.WithAlpha(1.0f);
    // The deep forest gets this value too, taken from the daylight's alpha; the alpha of its own
    // gradient is dropped.
    SetDesaturation(1.0f - light.a);
    _fieldSpritesMaterial->SetColor(kColor, _defaultColor);
    _deepForestObjectMaterial->SetColor(kColor, GetDeepForestColorForTime(dayTime));
    for (const MaterialPtr& material : _registered3dMaterials) {
        material->SetColor(kColor, _defaultColor);
    }
    _waterParticlesMaterial->SetColor("_TintColor", kWaterParticlesGradient.Evaluate(dayTime));
}

void MaterialsManager::SetDesaturation(float desaturation) {
    _defaultDesaturation = desaturation;
    _fieldSpritesMaterial->SetFloat(kDesaturation, desaturation);
    _deepForestObjectMaterial->SetFloat(kDesaturation, desaturation);
    for (const MaterialPtr& material : _registered3dMaterials) {
        material->SetFloat(kDesaturation, desaturation);
    }
}

void MaterialsManager::Register3dMaterial(const MaterialPtr& material) {
    // A material that several meshes share is entered once, and only its first registration sets
    // the current values. Later changes reach it through the loops over the set.
    if (material && _registered3dMaterials.insert(material).second) {
        material->SetColor(kColor, _defaultColor);
        material->SetFloat(kDesaturation, _defaultDesaturation);
    }
}

void MaterialsManager::RegisterMaterialsFromVehicle3d(const engine::Node* root) {
    if (!root) {
        return;
    }
    for (const engine::MeshView* view : root->GetAllBelow<engine::MeshView>()) {
        // Materials with another shader keep their own look and are not entered.
        if (view->material() && view->material()->shader() == engine::Shader::Sprite) {
            Register3dMaterial(view->material());
        }
    }
}

void MaterialsManager::InitializeFieldObjectRenderer(engine::Component& component) const {
    // Tested first, since only a ground particle may need the deep forest's material. A component
    // that cannot be drawn itself passes the material to the drawable on its node, and without one
    // nothing happens.
    if (auto* piece = dynamic_cast<GroundParticle*>(&component)) {
        piece->SetMaterial(piece->IsDeepForest() ? _deepForestObjectMaterial : _fieldSpritesMaterial);
    } else if (auto* drawable = dynamic_cast<engine::Drawable*>(&component)) {
        drawable->SetMaterial(_fieldSpritesMaterial);
    } else if (auto* renderer = component.node().Get<engine::Drawable>()) {
        renderer->SetMaterial(_fieldSpritesMaterial);
    }
}

void MaterialsManager::PrepareDestroy() {
    // Goes through the usual path, so the registered models' materials return to noon as well.
    SetDayTime(kNoon);
    RainfallController::ResetMaterialProperties(_rainfallFXMaterial);
}

} // namespace brumvale
