#pragma once

#include "foundation/display/display_object_container.h"
#include "foundation/fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

/// The picture of a vehicle in one heading. It loads itself, and stands where the ending of its name (_left,
/// _right, _front, _back) says, so that the vehicle keeps to its lane on the road.
class VehicleSpriteDirection : public FSprite {
public:
    /// Without a url it stays empty.
    explicit VehicleSpriteDirection(std::optional<std::string> url);
    ~VehicleSpriteDirection() override;

    /// Starts the loading once; a path that would leave the content folder is refused.
    void load();
    void AssetClean();
    /// Lets go of its picture and leaves its parent.
    void kill();

    /// Where a picture of that name stands, y down.
    static Point PlacementOf(std::string_view url);
    /// A relative path that stays inside the folder it is read from.
    static bool IsSafeContentPath(std::string_view url);

private:
    void OnLoaded(Asset& asset);

    AssetPtr _asset;
    bool _loadStarted = false;
    std::optional<std::string> _url;
};

} // namespace brumvale
