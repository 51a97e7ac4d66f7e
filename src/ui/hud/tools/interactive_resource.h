#pragma once

#include "content/fwd.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"

#include <string>
#include <vector>

namespace brumvale {

/// An icon that can be dragged over the field, and reports each object that it passes once.
class InteractiveResource : public engine::Component, public engine::PointerHandler {
public:
    engine::Callback OnBeginDragHandler;
    engine::Callback OnEndDragHandler;
    engine::Callback OnClickHandler;
    engine::Delegate<const GameFieldObjectPtr&> OnHitObject;

    /// The picture is its child "Image".
    static kit::Element Create(float size);

    /// These two put the icon back in its place and forget what it has touched.
    void Initialize(const LibraryItemPtr& item);
    /// With the packaged picture of that path.
    void Initialize(const std::string& path);
    void Load(const LibraryItemPtr& item);
    void Load(const std::string& url);
    /// Stops waiting for a picture.
    void Clean();

    bool Takes(engine::Gesture gesture) const override;
    void OnPointerClick(const engine::PointerEvent&) override { OnClickHandler(); }
    void OnBeginDrag(const engine::PointerEvent&) override { OnBeginDragHandler(); }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent&) override { OnEndDragHandler(); }

private:
    void Reset();
    void AssetLoaded(Asset& asset);
    void Touch(engine::Vec2 screenPoint);

    engine::Handle<engine::Image> _resourceImage;
    AssetPtr _asset;
    std::vector<engine::Handle<GameFieldObject>> _touchedObjects;
};

} // namespace brumvale
