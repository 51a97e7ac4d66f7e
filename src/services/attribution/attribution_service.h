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
};

} // namespace brumvale::services
