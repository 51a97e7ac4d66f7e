#pragma once

#include "content/fwd.h"
#include "field/fwd.h"

#include <memory>

namespace brumvale {

class ConstructionPhase;
class ConstructionSiteSprite;

/// Takes a building's construction site through its phases as the work goes on. The phase follows from the
/// elapsed time alone, so a site that is loaded half done looks as it should at once.
class ConstructionController {
public:
    enum class AssetType { EmptySite, ConstructionSite, Built, NotSet };
    enum class ConstructionType { Upgrading, Building };

    explicit ConstructionController(GameFieldObjectBuildingDataPtr buildingData);
    ~ConstructionController();

    /// The item with the picture of a site of the object's size; null when there is none.
    static LibraryItemPtr getBuildingSite(const GameFieldObject& fieldObject);
    /// Seconds for a scaffolding of that many cells and levels to go up.
    static float scaffoldingConstructionTime(int sizeX, int sizeY, int sizeZ);

    /// Null after Destroy.
    const std::shared_ptr<ConstructionSiteSprite>& Sprite() const { return _sprite; }
    /// Null before the first Update and after the last phase.
    const ConstructionPhase* activePhase() const { return _activePhase.get(); }
    AssetType activeAsset() const { return _activeAsset; }

    /// Chooses the phase for the elapsed time; the next Update sets it up.
    void Init();
    void Update();
    /// Also called while the object is being destroyed, when the building data no longer leads to it.
    void Destroy();

    /// Each gives the field object that picture, unless it was the last one given.
    void SetAssetEmptySite();
    void SetAssetConstructionSite();
    void SetAssetBuilt();

private:
    std::unique_ptr<ConstructionPhase> InitializeBuilding(float risingSeconds);
    std::unique_ptr<ConstructionPhase> InitializeUpgrading(float risingSeconds);
    /// The object to give the picture to; null when it has it already.
    GameFieldObjectPtr SwitchAsset(AssetType asset);

    GameFieldObjectBuildingDataPtr _buildingData;
    std::shared_ptr<ConstructionSiteSprite> _sprite;
    std::unique_ptr<ConstructionPhase> _activePhase;
    AssetType _activeAsset = AssetType::NotSet;
    ConstructionType _type;
};

} // namespace brumvale
