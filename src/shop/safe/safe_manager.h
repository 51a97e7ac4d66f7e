#pragma once

#include "engine/core/signal.h"
#include "field/safe_target.h"

#include <cstdint>
#include <memory>

namespace brumvale {

/// The safe, which fills with cash that the player finds on buildings. Times are unix seconds.
class SafeManager : public engine::Tracked {
public:
    enum class GenerationModeEnum { ByTime, ByActions };

    void Initialize(bool enabled, std::weak_ptr<ISafeTargetProvider> targetProvider,
                    GenerationModeEnum generationMode, bool levelUpOnBuyout);
    /// Asks the server for its state; Loaded follows.
    void Load();
    void UpdateTime(std::uint32_t now);
    /// May put the next bonus on the object.
    void OnObjectActionPerformed(const std::shared_ptr<ISafeTarget>& target, std::uint32_t time);
    /// The player has taken a bonus.
    void Add(std::uint32_t operationTime);
    /// The safe's content has been bought: it is paid out, emptied, and may go up a level.
    void Buyout();

    int Value() const { return _value; }

    engine::Signal<int> ValueChanged;
    engine::Signal<> Loaded;

private:
    int _value = 0;
};

} // namespace brumvale
