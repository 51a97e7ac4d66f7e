/*
 * Lets a caller wait for an asset without caring whether it has already finished.
 */
#include "foundation/loading/asset.h"

namespace brumvale::AssetExtensions {

void OnComplete(Asset& asset, const Handler& loaded, const Handler& error) {
    if (asset.GetAssetState() == AssetState::Loaded) {
        loaded(asset);
    } else if (asset.GetAssetState() == AssetState::Error) {
        error(asset);
    } else {
        // NotLoaded, Loading and Paused all come here; the asset's later outcome decides which
        // signal fires.
        asset.Loaded.Add(loaded);
        asset.LoadError.Add(error);
    }
}

void ClearEventHandlers(Asset& asset, const Handler& loaded, const Handler& error) {
    asset.Loaded.Remove(loaded);
    if (error) {
        asset.LoadError.Remove(error);
    }
}

} // namespace brumvale::AssetExtensions
