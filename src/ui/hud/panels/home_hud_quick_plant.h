#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/cache.h"
#include "ui/fwd.h"

#include <optional>

namespace brumvale {

class InteractiveResource;
class SlidingPanel;

/// The tray of crops that slides in when an empty bed is tapped. A crop that is dragged out of it is sown on
/// that bed, and then on each place beside a sown one that the drag passes.
class HomeHudQuickPlant : public engine::Component {
public:
    void Build();

    /// Fills the tray and slides it in.
    void Initialize();
    /// Drops a drag that is under way and slides out.
    void Close();

    void OnLateFrame() override;

private:
    void OnObjectSelected(ShopMiniItem& item, const engine::PointerEvent& event);
    void OnObjectDeselected(ShopMiniItem& item, const engine::PointerEvent& event);
    void OnBeginDrag(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);
    void OnEndDrag(const engine::PointerEvent& event);
    /// Ends the drag, and quick planting with it once the crop has left the tray.
    void EndGesture(const engine::PointerEvent& event);
    bool HasLeftTray(engine::Vec2 pointer) const;
    void SowAlong(const engine::PointerEvent& event);
    void MoveCursor(const engine::PointerEvent& event);
    void PutDown();
    void PointDemoAtACrop();

    engine::Handle<SlidingPanel> _slider;
    engine::Handle<engine::Widget> _tray;
    engine::Handle<engine::Node> _demo;
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<InteractiveResource> _fingerCursorObject;
    std::optional<Cache<ShopMiniItem>> _cache;
    engine::Handle<ShopMiniItem> _selectedItem;
    /// The crop has been dragged out, and the tray has slid away.
    bool _objectSelected = false;
    /// The tapped bed has been sown.
    bool _seed = false;
};

} // namespace brumvale
