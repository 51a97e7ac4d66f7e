#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class ShopAssetIcon;

/// The card of something that a new level has unlocked.
class LevelUpWindowNewAvailableItem : public engine::Component {
public:
    static LevelUpWindowNewAvailableItem& Create();
    void Initialize(const LibraryItemPtr& libraryItem);

private:
    void InitializeIcon();

    engine::Handle<ShopAssetIcon> _assetIcon;
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Image> _ground;
    LibraryItemPtr _libraryItem;
};

} // namespace brumvale
