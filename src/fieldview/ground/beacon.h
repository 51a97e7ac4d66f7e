#pragma once

#include "fieldview/effects/on_screen_motion.h"

namespace brumvale {
namespace engine {
class SpriteView;
}

/// The lamp of a lighthouse, on a node of its own: a glow that swells and fades all night.
class Beacon : public OnScreenMotion {
public:
    void OnCreate() override;
    void Play(double seconds, float zoomScale) override;

private:
    engine::Handle<engine::SpriteView> _glow;
};

} // namespace brumvale
