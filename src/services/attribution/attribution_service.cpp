#include "services/attribution/attribution_service.h"

#include "engine/core/log.h"

namespace brumvale::services {
namespace {

/// Stands in for the attribution service. It contacts nobody, so no campaign is ever found.
class LocalAttributionService final : public AttributionService {
public:
    void Initialize(const std::string& storePackageId, const std::string& /*developerKey*/) override {
        engine::LogInfo("Attribution: {} was installed without a campaign", storePackageId);
    }

    void TrackPurchase(const std::string& revenue, const std::string& contentId,
                       const std::string& currency) override {
        engine::LogInfo("Attribution: a purchase of {} for {} {}", contentId, revenue, currency);
    }
};

} // namespace

AttributionService& AttributionService::Get() {
    return engine::Scene::Get<LocalAttributionService>();
}

} // namespace brumvale::services
