#pragma once

#include "content/fwd.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

#include <string>

namespace brumvale {

class AssetIcon;

/// One cargo that a vehicle can take, in the cargo pop-up: its picture and name, and how much of it the
/// player has of what the trip needs. A row with too little stays tappable; the shortage is only shown.
class TripsPopupTripItem : public engine::Component {
public:
    /// Set, not added, by the pop-up.
    engine::Delegate<TripsPopupTripItem&> Click;
    TripVOPtr Trip;

    void Build();
    const LibraryItemPtr& libraryItem() const { return _libraryItem; }
    /// Shows its picture and its name.
    void SetLibraryItem(const LibraryItemPtr& item);
    void SetCount(int have, int required);
    bool Enough() const { return _have >= _required; }
    void SetTitleText(std::string text);
    void SetCountText(std::string text);

    void OnClick();

private:
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Label> _countText;
    engine::Handle<engine::Node> _cbOk;
    engine::Handle<engine::Label> _titleText;
    LibraryItemPtr _libraryItem;
    int _have = 0;
    int _required = 0;
};

} // namespace brumvale
