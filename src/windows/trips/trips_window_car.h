#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/singleton.h"
#include "shop/window/shop_icons_offsets.h"
#include "ui/fwd.h"

namespace brumvale {

class AssetIcon;

/// Corrections for the vehicle pictures that do not sit well in the rows of the trips window.
class TripsCarsIconsOffsets : public Singleton<TripsCarsIconsOffsets>, public IconsOffsets {};

/// A vehicle's picture and name, as the rows of the trips window show it.
class TripsWindowCar : public engine::Component {
public:
    static kit::Element Create(float size);

    /// Null shows nothing.
    void SetLibraryItem(const LibraryItemPtr& item);
    /// Tints the picture: white, or black at half its alpha.
    void SetEnabled(bool enabled);

private:
    void ApplyOffsets();

    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Label> _titleText;
    LibraryItemPtr _libraryItem;
    bool _enabled = true;
};

} // namespace brumvale
