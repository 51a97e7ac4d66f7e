#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/widgets/fwd.h"

#include <vector>

namespace brumvale {

/// The lamps around the fortune wheel's rim, which light in turns: each second the even and the odd ones
/// swap, beginning with the odd ones.
class FortuneWheelLights : public engine::Component {
public:
    static constexpr int kLamps = 16;

    void Build();
    void OnEnable() override;

private:
    engine::Task Blink();
    void Switch();

    std::vector<engine::Handle<engine::Image>> _lights;
    bool _even = true;
};

} // namespace brumvale
