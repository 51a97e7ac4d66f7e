#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// The picture of a catalogue item in a little landscape that suits it, as a card shows it.
class ItemStage : public engine::Component {
public:
    static kit::Element Create();

    /// The picture is fitted to the stage; `offset` and `scale` correct it after that.
    void Show(const LibraryItemPtr& item, engine::Vec2 offset, engine::Vec2 scale);
    /// What glows behind a large picture; null for nothing.
    void SetPlate(engine::SpritePtr sprite);

private:
    void Build();
    /// Shows the scenery that suits the item, and returns where its picture stands in that.
    engine::Vec2 ArrangeScenery();
    void FitScene();

    engine::Handle<engine::Node> _scene;
    engine::Handle<engine::Image> _objectBackground;
    engine::Handle<engine::Node> _objectBackgroundBig;
    engine::Handle<engine::Node> _objectBackgroundBigWater;
    engine::Handle<engine::Node> _ground;
    engine::Handle<ShopAssetIcon> _assetIcon;
    LibraryItemPtr _libraryItem;
    engine::Vec2 _correction{0.0f};
};

} // namespace brumvale
