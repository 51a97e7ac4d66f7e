#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

#include <set>

namespace brumvale {

/// The materials that the field's pictures share, tinted for the time of day and washed out by rain.
class MaterialsManager : public engine::Tracked {
public:
    static constexpr float kNoon = 0.5f;

    MaterialsManager();

    const engine::MaterialPtr& GameFieldObjectMaterial() const { return _fieldSpritesMaterial; }
    const engine::MaterialPtr& DeepForestObjectMaterial() const { return _deepForestObjectMaterial; }
    const engine::MaterialPtr& WaterParticlesMaterial() const { return _waterParticlesMaterial; }
    /// These three are never tinted.
    const engine::MaterialPtr& NightLightsMaterial() const { return _nightLightSpritesMaterial; }
    const engine::MaterialPtr& FieldPopupMaterial() const { return _fieldPopupMaterial; }
    const engine::MaterialPtr& RainfallFXMaterial() const { return _rainfallFXMaterial; }
    /// The beam of one headlight, shining downward, with the pivot in its middle.
    engine::SpritePtr VehicleLightsSprite() const;

    /// 0 is night, 0.5 full day and 1 night again.
    float DayTime() const { return _dayTime; }
    void SetDayTime(float dayTime);
    /// Whether lights are on.
    bool IsNightTime() const;
    /// Whether the last SetDayTime began or ended the night.
    bool IsNeedUpdateLights() const { return _needUpdateLightsFlag; }

    /// From 0, full colour, to 1, grey.
    float Desaturation() const { return _defaultDesaturation; }
    void SetDesaturation(float desaturation);

    /// The alpha is what is left of the saturation.
    static engine::Color GetColorForTime(float dayTime);
    static engine::Color GetDeepForestColorForTime(float dayTime);

    /// Makes a model's own material follow the daylight from now on. Ignores null.
    void Register3dMaterial(const engine::MaterialPtr& material);
    /// The same for the tintable materials of all meshes at and below the node, which may be null.
    void RegisterMaterialsFromVehicle3d(const engine::Node* root);
    /// Gives a piece of the forest, or whatever is drawn on the component's node, its material.
    void InitializeFieldObjectRenderer(engine::Component& component) const;

    /// Leaves the materials at full day, and the rain at its defaults.
    void PrepareDestroy();

private:
    engine::MaterialPtr _fieldSpritesMaterial;
    engine::MaterialPtr _nightLightSpritesMaterial;
    engine::MaterialPtr _waterParticlesMaterial;
    engine::MaterialPtr _fieldPopupMaterial;
    engine::MaterialPtr _deepForestObjectMaterial;
    engine::MaterialPtr _rainfallFXMaterial;
    std::set<engine::MaterialPtr> _registered3dMaterials;
    float _dayTime = kNoon;
    engine::Color _defaultColor;
    float _defaultDesaturation = 0.0f;
    bool _needUpdateLightsFlag = false;
};

} // namespace brumvale
