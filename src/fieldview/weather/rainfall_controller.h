#pragma once

#include "engine/core/handle.h"
#include "engine/render/fwd.h"
#include "fieldview/fwd.h"

namespace brumvale {

/// One shower: the rain thickens, holds and thins out again, washing out the field's colours as it goes.
/// Destroying the controller ends its shower.
class RainfallController {
public:
    /// Seconds at full density, and of each fade.
    static constexpr int duration = 20;
    static constexpr int fadeDuration = 10;
    static constexpr float minDensity = 0.2f;
    static constexpr float maxDensity = 1.0f;
    static constexpr float maxDesaturation = 0.5f;

    RainfallController() = default;
    RainfallController(const RainfallController&) = delete;
    RainfallController& operator=(const RainfallController&) = delete;
    ~RainfallController();

    void StartRain();
    /// Once a frame. When the shower is over it calls FieldSceneHost::FinishRainfall.
    void Update();
    void FinishRain();

    /// A random fraction of the day, from `now` on, at which a shower can start and be over before dusk; -1
    /// when it is too late for one. The lengths are in seconds.
    static float CalculateRainStartTime(int dayLength, float now, int duskLength);
    /// Ignores null.
    static void ResetMaterialProperties(const engine::MaterialPtr& material);

private:
    void ShowDensity() const;

    engine::Handle<GameViewPort> _viewPort;
    float _density = 0.0f;
    float _time = 0.0f;
    bool _started = false;
};

} // namespace brumvale
