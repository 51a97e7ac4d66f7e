#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// The picture behind the loading screen: a painted valley with the game's own buildings, trees and crops on
/// it. It keeps its shape, and just the size that covers its parent.
class LoadingScenery : public engine::Component {
public:
    void Build();
    void OnLateFrame() override;
};

} // namespace brumvale
