#pragma once

#include "field/fwd.h"

#include <memory>

namespace brumvale {

class ConstructionSiteSprite;

/// Takes a building's construction site through its phases as the work goes on.
class ConstructionController {
public:
    explicit ConstructionController(GameFieldObjectBuildingDataPtr buildingData);

    /// Null after Destroy.
    const std::shared_ptr<ConstructionSiteSprite>& Sprite() const { return _sprite; }

    void Update();
    /// Also called while the object is being destroyed, when the building data no longer leads to it.
    void Destroy();

private:
    GameFieldObjectBuildingDataPtr _buildingData;
    std::shared_ptr<ConstructionSiteSprite> _sprite;
};

} // namespace brumvale
