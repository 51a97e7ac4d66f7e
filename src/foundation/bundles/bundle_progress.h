#pragma once

#include "engine/core/handle.h"

#include <cstdint>

namespace brumvale {

/// Where the loading of content bundles shows how far it is.
class BundleProgress : public engine::Tracked {
public:
    /// Each of these two shows the bar from 0.
    virtual void BeginCheck() = 0;
    virtual void BeginDownload() = 0;
    virtual void ShowPercent(float percent) = 0;
    virtual void ShowDownloaded(std::int64_t bytes, std::int64_t total) = 0;
    virtual void Finish() = 0;
};

} // namespace brumvale
