#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"

#include <string>

namespace brumvale {

class AssetIcon;

/// One slot of the collection tray: an element's picture, shaded while the player has none.
class CollectionTrayElement : public engine::Component {
public:
    explicit CollectionTrayElement(AssetIcon& icon);

    /// A null item leaves the slot as it is.
    void Initialize(const LibraryItemPtr& item, int cnt);
    /// Blinks from mostly shaded to mostly bright, and ends bright.
    void StartBlinking();
    void StopBlinking();

    const std::string& Id() const { return _id; }

private:
    engine::Task Blink();

    engine::Handle<AssetIcon> _icon;
    std::string _id;
};

} // namespace brumvale
