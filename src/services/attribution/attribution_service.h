#pragma once

#include "engine/scene/scene.h"

#include <string>

namespace brumvale::services {

/// The service that finds out where an installation came from.
class AttributionService : public engine::System {
public:
    static AttributionService& Get();

    /// Also listens for purchase validations and asks for the conversion data.
    virtual void Initialize(const std::string& storePackageId, const std::string& developerKey) = 0;
    /// A purchase in the store; `revenue` is the price as written in the invariant culture.
    virtual void TrackPurchase(const std::string& revenue, const std::string& contentId,
                               const std::string& currency) = 0;
};

} // namespace brumvale::services
