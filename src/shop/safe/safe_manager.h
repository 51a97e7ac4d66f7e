#pragma once

#include "engine/core/signal.h"
#include "engine/scene/task.h"
#include "field/safe_target.h"
#include "foundation/util/json_fwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brumvale {

class VantrelNetworkPacket;

/// The safe, which fills with cash that the player finds on buildings: a bonus turns up on a building now and
/// then, and each one found puts one unit in, up to a limit that grows with the safe's level. The content is
/// the player's only once the safe is bought out or opened with keys. The server keeps the state; one a
/// session, made with the game controller. Times are unix seconds.
class SafeManager : public engine::Tracked {
public:
    enum class GenerationModeEnum { ByTime, ByActions };

    /// Forgets any state and any bonus that waits.
    void Initialize(bool enabled, std::weak_ptr<ISafeTargetProvider> targetProvider,
                    GenerationModeEnum generationMode, bool levelUpOnBuyout);
    /// Asks the server for its state once the player's country is known; Loaded follows.
    void Load();
    void UpdateTime(std::uint32_t now);
    /// May put the next bonus on the object.
    void OnObjectActionPerformed(const std::shared_ptr<ISafeTarget>& target, std::uint32_t time);
    /// The player has taken a bonus.
    void Add(std::uint32_t operationTime);
    /// The safe's content has been bought: it is paid out, emptied, and may go up a level.
    void Buyout();
    void LevelUp();
    void CancelGenerated();

    bool IsEnabled() const { return _enabled; }
    bool IsLoaded() const { return _loaded; }
    /// Its state has been asked for, and has not come yet.
    bool IsLoading() const { return _loading; }
    int Level() const { return _level; }
    int Value() const { return _value; }
    std::uint32_t Time() const { return _time; }
    int Period() const { return _period; }
    int LowerLimit() const { return _lowerLimit; }
    int MaxLevel() const { return static_cast<int>(_upperLimits.size()); }
    bool MaxLevelReached() const { return _level >= MaxLevel(); }
    int LevelIndex() const;
    int UpperLimit() const;
    bool IsReadyToGenerate(std::uint32_t time) const;
    bool CanBuyout() const { return _value >= _lowerLimit; }
    /// Opened with keys from watching ads rather than bought in the store.
    static bool UseAds();

    engine::Signal<> LowerLimitReached;
    engine::Signal<> UpperLimitReached;
    engine::Signal<int> ValueChanged;
    engine::Signal<int> LevelChanged;
    /// A unit was found while the safe was full, and is lost.
    engine::Signal<> Disposed;
    engine::Signal<> Loaded;

private:
    void LoadHandler(const VantrelNetworkPacket& packet, const Json& response);
    void MarkGenerated(const std::shared_ptr<ISafeTarget>& target);

    bool _levelUpOnBuyout = false;
    GenerationModeEnum _generationMode = GenerationModeEnum::ByActions;
    std::weak_ptr<ISafeTargetProvider> _targetProvider;
    bool _enabled = false;
    bool _loaded = false;
    bool _loading = false;
    bool _generated = false;
    std::weak_ptr<ISafeTarget> _generatedTarget;
    int _level = 0;
    int _value = 0;
    std::uint32_t _time = 0;
    int _period = 0;
    int _lowerLimit = 0;
    std::vector<int> _upperLimits;
};

} // namespace brumvale
