#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "foundation/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// One good that a building needs to be finished: a tick or how much is there, and the way to its delivery.
class FinishBuildingPopupItem : public engine::Component {
public:
    /// A delivery was asked for, while a special vehicle was free or while none was.
    engine::Signal<const LibraryItemPtr&> OnDeliverClick;
    engine::Signal<const LibraryItemPtr&> OnDeliverDisabledClick;

    void Build();
    void Initialize(const LibraryItemPtr& libraryItem, int cntNeeded, int cntInStock,
                    const GameFieldObjectPtr& gameFieldObject);
    const LibraryItemPtr& GetLibraryItem() const { return _libraryItem; }
    void SetDeliveryButtonVisible(bool visible);

    void HandlerDeliverClick();
    void HandlerShowTripClick();

private:
    engine::Handle<engine::Node> _tick;
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Node> _counterPlate;
    engine::Handle<engine::Label> _counter;
    engine::Handle<ButtonWithText> _buttonDeliver;
    engine::Handle<engine::Node> _buttonShowTrip;
    engine::Handle<engine::Label> _title;
    LibraryItemPtr _libraryItem;
    /// The special vehicle that serves the building.
    std::weak_ptr<VehicleVO> _vehicle;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
};

} // namespace brumvale
