#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "foundation/core/cache.h"

#include <optional>
#include <vector>

namespace brumvale {

namespace engine {
class Animator;
}

/// One arrow over a sector for sale: it bobs, and fades out when told.
class CanBuySectorArrow : public engine::Component {
public:
    void Build();
    void Idle();
    void FadeOut();

private:
    engine::Handle<engine::Animator> _animator;
};

/// Puts an arrow over each sector that the player could buy now, for a few seconds, following the camera.
class CanBuySectors : public engine::Component {
public:
    static constexpr float kShownSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.55f;

    void Build();
    /// Starts afresh when the arrows are up already.
    void Show();
    void Hide();
    bool isShown() const { return _isShown; }
    /// The world positions of the origin cells of the sectors that have an arrow, in the order they were
    /// found.
    const std::vector<engine::Vec3>& sectorPoints() const { return _canBuySectorPoints; }

    void OnLateFrame() override;
    void OnDisable() override { Hide(); }

private:
    engine::Task FadeOutLater();
    void PlaceArrows();

    std::vector<engine::Vec3> _canBuySectorPoints;
    std::vector<engine::Handle<CanBuySectorArrow>> _arrowsList;
    engine::Vec3 _arrowWorldOffset{};
    engine::TaskHandle _crt;
    std::optional<Cache<CanBuySectorArrow>> _cache;
    bool _isShown = false;
};

} // namespace brumvale
