#pragma once

#include "engine/input/pointer.h"
#include "engine/render/fwd.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/singleton.h"

#include <string>
#include <vector>

namespace brumvale {

namespace engine {
class AudioSource;
}
class BannerView;

/// The little plane that tows an announcement across the screen. It circles through its waypoints, always
/// turning left, and leaves to the right. Its node belongs in the middle of an interface layer, and is active
/// only during a flight.
class AdPlane : public Singleton<AdPlane>, public engine::PointerHandler {
public:
    /// Dropped while a flight is under way. `onClick` may be empty.
    void Show(const std::string& text, engine::Callback onClick);

    /// From the middle of the screen, in canvas units before the slant of the view halves y.
    engine::Vec2 position() const { return _position; }
    /// In degrees, clockwise, with 30 to the right of the screen.
    float planeNoseA() const { return _planeNoseA; }
    /// In degrees; never negative.
    float bankAngle() const { return _bankAngle; }

    void OnCreate() override;
    void OnFrame() override;
    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Click; }
    void OnPointerClick(const engine::PointerEvent&) override { _onClick(); }

private:
    void BuildPictures();
    void OnSoundToggle(bool enabled);
    void Steer(engine::Vec2 toWaypoint);
    void UpdateSound();
    void UpdatePictures();

    engine::Handle<engine::Image> _plane;
    engine::Handle<BannerView> _flag;
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<engine::SpritePtr> _headings;
    engine::Callback _onClick;
    engine::Vec2 _position{0.0f};
    engine::Vec2 _velocity{0.0f};
    /// The waypoint that it makes for, and a timer after which it gives that up.
    std::size_t _idx = 0;
    float _wptsc = 0.0f;
    float _planeNoseA = 0.0f;
    float _bankAngle = 0.0f;
};

} // namespace brumvale
