#pragma once

#include "engine/core/signal.h"

#include <string>

namespace brumvale {

/// One rewarded video of the ad service. Its events are raised on the main thread.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    engine::Signal<> Loaded;
    engine::Signal<> LoadError;
    engine::Signal<> Opening;
    engine::Signal<> ShowError;
    /// The reward's type and amount, as the service reports them.
    engine::Signal<const std::string&, double> Rewarded;
    engine::Signal<> Canceled;
    engine::Signal<> Closed;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

} // namespace brumvale
