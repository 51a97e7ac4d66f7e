#pragma once

#include "foundation/bundles/bundle_progress.h"

namespace brumvale {

/// Shows the loading of content bundles on the loading screen's bar.
class BundleProgressBar : public BundleProgress {
public:
    static BundleProgressBar& Get();

    void BeginCheck() override;
    void BeginDownload() override;
    void ShowPercent(float percent) override;
    void ShowDownloaded(std::int64_t bytes, std::int64_t total) override;
    void Finish() override;
};

} // namespace brumvale
