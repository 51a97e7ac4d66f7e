#pragma once

#include <memory>

namespace brumvale {

/// Something on which a bonus for the safe can wait to be collected.
class ISafeTarget {
public:
    virtual ~ISafeTarget() = default;

    virtual bool SafeBonusGenerated() const = 0;
    virtual void SetSafeBonusGenerated(bool generated) = 0;
};

/// Where the safe looks for its next target.
class ISafeTargetProvider {
public:
    virtual ~ISafeTargetProvider() = default;

    /// May find none even though there is one: ask again later.
    virtual std::shared_ptr<ISafeTarget> GetSafeTarget() = 0;
};

} // namespace brumvale
