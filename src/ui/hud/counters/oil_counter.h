#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

#include <cstdint>

namespace brumvale {

class RollingNumber;

/// The oil that the player has and can hold, over the time to the next unit. While oil is free it shows an
/// infinity sign over the time that is left of that.
class OilCounter : public engine::Component {
public:
    static kit::Element Create(engine::Callback onClick);

    void Update(int value, int max, std::uint32_t secondsLeft);
    /// Shows these at once, without a timer.
    void Reset(int value, int max);
    /// Whether oil is free is decided here, not when the time runs out.
    void SetFreeOilFinishTime(std::uint32_t finishTime);

    void OnFrame() override;

private:
    void ShowAmount(std::int64_t value);

    engine::Handle<RollingNumber> _oilCurrent;
    engine::Handle<engine::Label> _oilText;
    engine::Handle<engine::Node> _oilInfinitySign;
    engine::Handle<engine::Node> _oilTimer;
    engine::Handle<engine::Label> _oilTimerText;
    int _oilMax = 0;
    std::uint32_t _nextOilSecondsLeft = 0;
    std::uint32_t _freeOilFinishTime = 0;
    std::uint32_t _shownSeconds = 0;
};

} // namespace brumvale
