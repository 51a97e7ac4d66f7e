#pragma once

#include "engine/scene/component.h"

namespace brumvale {

class CollectionTray;

/// The part of the HUD that is shown both at home and on a friend's field: the collection tray.
class CommonHud : public engine::Component {
public:
    void Build();
    /// Once, after the launch.
    void OnGameInitialized();

    CollectionTray& GetCollectionTray() const { return *_collectionTray; }

private:
    engine::Handle<CollectionTray> _collectionTray;
};

} // namespace brumvale
