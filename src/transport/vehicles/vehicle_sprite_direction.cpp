/*
 * Loads the picture of one vehicle heading and puts it on the display once it has arrived. The
 * constructor starts the loading, and `OnLoaded` then places and shows the picture, so the sprite
 * stays empty in between. Both `kill` and the destructor go through `AssetClean`, which unhooks
 * the handler so that a late load cannot call a destroyed object.
 */
#include "transport/vehicles/vehicle_sprite_direction.h"

#include "fieldview/daylight/materials_manager.h"
#include "foundation/core/game.h"
#include "foundation/loading/asset.h"
#include "foundation/loading/assets_manager.h"

#include <array>
#include <utility>

namespace brumvale {

VehicleSpriteDirection::VehicleSpriteDirection(std::optional<std::string> url) : _url(std::move(url)) {
    load();
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        SetMaterial(materials->GameFieldObjectMaterial());
    }
}

VehicleSpriteDirection::~VehicleSpriteDirection() {
    AssetClean();
}

bool VehicleSpriteDirection::IsSafeContentPath(std::string_view url) {
    const bool driveLetter = url.size() > 1 && url[1] == ':';
    if (url.empty() || url.front() == '/' || url.front() == '\\' || driveLetter) {
        return false;
    }
    // Whole segments are compared: "a/../b" is refused at its second segment, while "a..b" passes
    // as one ordinary name.
    size_t start = 0;
    while (start <= url.size()) {
        const size_t end = std::min(url.find_first_of("/\\", start), url.size());
        if (url.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void VehicleSpriteDirection::load() {
    // The flag is set even when there is no url or the path is refused, so a later call does not
    // try again.
    if (std::exchange(_loadStarted, true) || !_url) {
        return;
    }
    if (!IsSafeContentPath(*_url)) {
        engine::LogWarning("A vehicle's picture path leaves the content folder and is not loaded: {}", *_url);
        return;
    }
    _asset = AssetsManager::instance().getAsset("content/" + *_url);
    if (_asset) {
        AssetExtensions::OnComplete(*_asset, {this, &VehicleSpriteDirection::OnLoaded});
    }
}

void VehicleSpriteDirection::AssetClean() {
    // Emptying the field first makes a second call do nothing, as when the destructor follows
    // `kill`.
    if (const AssetPtr asset = std::exchange(_asset, nullptr)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &VehicleSpriteDirection::OnLoaded});
    }
}

void VehicleSpriteDirection::kill() {
    removeFromParent();
    AssetClean();
    setSprite(nullptr);
}

Point VehicleSpriteDirection::PlacementOf(std::string_view url) {
    // A path such as "cars/van_left.png" is cut after its last separator or underscore, leaving
    // "left.png", which gives {0, 24}.
    const size_t cut = url.find_last_of("_/\\");
    const std::string_view name = cut == std::string_view::npos ? url : url.substr(cut + 1);
    static constexpr std::array<std::pair<std::string_view, Point>, 4> kPlaces{{
        {"left.png", {0, 24}},
        {"right.png", {0, 16}},
        {"front.png", {0, 32}},
        {"back.png", {-32, 16}},
    }};
    for (const auto& [ending, place] : kPlaces) {
        if (name == ending) {
            return place;
        }
    }
    return {};
}

void VehicleSpriteDirection::OnLoaded(Asset& asset) {
    // Only the asset held now may set the picture.
    if (&asset != _asset.get()) {
        return;
    }
    AssetExtensions::ClearEventHandlers(asset, {this, &VehicleSpriteDirection::OnLoaded});
    const Point place = PlacementOf(*_url);
    setX(place.x);
    setY(place.y);
    setSprite(asset.Sprite());
}

} // namespace brumvale
