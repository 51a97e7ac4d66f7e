#pragma once

#include "field/fwd.h"
#include "foundation/display/display_object_container.h"

#include <vector>

namespace brumvale {

class ConstructionSiteAnimation;
class Scaffolding;
class VisualCraneObject;

/// The fence, scaffolding and crane around a building that is being built or upgraded. The fence is there
/// from the start; the others come when a phase asks for them.
class ConstructionSiteSprite : public FSprite {
public:
    /// How far down, in display coordinates, `container` stands in the site.
    static constexpr double kContainerY = 24;

    explicit ConstructionSiteSprite(const GameFieldObjectBuildingDataPtr& buildingData);
    ~ConstructionSiteSprite() override;

    /// Fences a footprint of that many cells; the scaffolding keeps its number of pieces.
    void setNewSize(int sx, int sy, int sz);
    /// Shows that share of the fence, beginning at the front.
    void SetWallsVisibilityProgress(float progress);
    /// The pieces of the fence, those at the back first.
    const std::vector<FSpritePtr>& walls() const { return _walls; }

    /// These two do nothing when the site has one already.
    void CreateScaffolding();
    void CreateCrane();
    /// A site too small for the jib never shows its crane, whatever this says.
    bool craneVisible() const { return _craneVisible; }
    void setCraneVisible(bool visible);

    /// `phase` is one of ConstructionSiteAnimation's.
    void StartScaffoldingAnimation(int phase);
    /// Spreads the whole scaffolding's pieces over that many seconds.
    void SetScaffoldingAnimationTime(double time);
    /// Once a frame.
    void update();
    /// Gives the crane back and takes the fence down.
    void destroy();

    void setFilter(std::string_view filter) override;
    void setAlpha(double alpha) override;
    void SetMaterial(const engine::MaterialPtr& material) override;

    /// Holds the object's picture, between the back and the front fence.
    FSpritePtr container;
    /// Null until CreateScaffolding.
    std::shared_ptr<Scaffolding> scaffolding;

private:
    void createWalls(FSprite& half, bool front);
    void updateCraneVisibility();
    void ReturnCrane();

    engine::Handle<GameFieldObject> _fieldObject;
    int _isoSizeX = 0;
    int _isoSizeY = 0;
    int _isoSizeZ = 0;
    FSpritePtr _constructionContainer;
    FSpritePtr _backWalls;
    FSpritePtr _frontWalls;
    std::vector<FSpritePtr> _walls;
    std::unique_ptr<ConstructionSiteAnimation> _animation;
    engine::Handle<VisualCraneObject> _craneObj;
    bool _craneVisible = false;
};

} // namespace brumvale
