#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>

namespace brumvale {

/// A number that counts its way to each new value. It jumps to its first one, and while it is out of sight.
class RollingNumber : public engine::Component {
public:
    static constexpr float kRollSeconds = 0.4f;

    /// With the number to show.
    engine::Signal<std::int64_t> Rolled;
    /// It sets off for a higher value.
    engine::Signal<> Raised;

    void RollTo(std::int64_t value);
    void JumpTo(std::int64_t value);
    std::int64_t shown() const { return _shown; }

    void OnDisable() override;

private:
    engine::Task Roll(std::int64_t from, std::int64_t to);
    void Show(std::int64_t value);

    std::optional<std::int64_t> _target;
    std::int64_t _shown = 0;
};

} // namespace brumvale
