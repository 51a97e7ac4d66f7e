/*
 * Shows a catalogue item's picture on a child node that also takes the taps. SetLibraryObject
 * drops any load still under way, looks the item up and requests its asset; the picture appears
 * when AssetLoaded puts it on the footprint. At most one load is being waited for, and _asset
 * holds it until AssetClean lets go.
 */
#include "fieldview/forest/ground_particle_library_object.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "engine/picking/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "field/geometry/iso_math.h"
#include "fieldview/ground/ground_layer.h"
#include "fieldview/objects/animated_pictures.h"
#include "foundation/display/input_event_bridge.h"
#include "foundation/loading/asset.h"
#include "foundation/loading/assets_manager.h"

namespace brumvale {
namespace {

using engine::SpriteView;
using Self = GroundParticleLibraryObject;

/// An abandoned building stands still: of an animated picture it shows only the body.
engine::SpritePtr FirstSpriteOf(const AssetTemplate& asset) {
    // The template has to be instantiated to reach its views. The sprite is taken before the copy
    // is destroyed.
    engine::Node& copy = asset.EngineObject()();
    const SpriteView* first = copy.GetBelow<SpriteView>();
    engine::SpritePtr sprite = first ? first->sprite() : nullptr;
    copy.Destroy();
    return sprite;
}

} // namespace

void GroundParticleLibraryObject::OnCreate() {
    engine::Node& picture = node().AddChild("Picture");
    _spriteRenderer = picture.Add<SpriteView>();
    PutOnLayer(*_spriteRenderer, GroundLayer::Standing);
    picture.Add<engine::SpriteCollider>();
    picture.Add<InputEventBridge>().gpObject = this;
    AnimatedPictures::Offer();
}

// Overridden because the view sits on the child node, where the base class does not look.
void GroundParticleLibraryObject::SetMaterial(const engine::MaterialPtr& material) {
    _spriteRenderer->SetMaterial(material);
}

void GroundParticleLibraryObject::SetLibraryObject(const std::string& libraryItemId,
                                                   const std::optional<std::string>& customSpriteUrl) {
    // Detaching the handlers first keeps a late answer for the previous item from replacing the
    // new picture.
    AssetClean();
    _spriteRenderer->SetSprite(nullptr);
    const LibraryItemPtr item = Library::instance().getItemById(libraryItemId);
    // An item without a picture of its own stops here, even if a custom one was given.
    if (!item || item->url.empty()) {
        _objectId.reset();
        return;
    }
    _objectId = libraryItemId;
    _isoSize = item->fieldData ? Cell{item->fieldData->sizeX, item->fieldData->sizeY} : Cell{1, 1};
    _customSpriteEnable = customSpriteUrl.has_value();

    const std::string path = customSpriteUrl.value_or(item->url);
    const AssetPtr asset =
        AssetsManager::instance().getAsset((path.ends_with(".template") ? "templates/" : "content/") + path);
    // Stored before the handlers are attached, so that AssetClean finds it even if the answer
    // comes at once.
    _asset = asset;
    AssetExtensions::OnComplete(*asset, {this, &Self::AssetLoaded}, {this, &Self::AssetLoadError});
}

void GroundParticleLibraryObject::AssetLoaded(Asset& asset) {
    const auto* animated = dynamic_cast<const AssetTemplate*>(&asset);
    ShowOnFootprint(animated ? FirstSpriteOf(*animated) : asset.Sprite());
    AssetClean();
}

// The view was emptied when the load began, so nothing is shown, while Id() still names the item.
void GroundParticleLibraryObject::AssetLoadError(Asset&) {
    AssetClean();
}

void GroundParticleLibraryObject::AssetClean() {
    if (const AssetPtr asset = std::exchange(_asset, nullptr)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &Self::AssetLoaded},
                                            {this, &Self::AssetLoadError});
    }
}

void GroundParticleLibraryObject::ShowOnFootprint(engine::SpritePtr sprite) {
    if (sprite) {
        // The sprite's lower left corner goes to that of the footprint: with a corner at (-64,
        // -40) and bounds starting at (-10, -5), the node moves to (-54, -35).
        const engine::Vec2 bottomLeft(IsoMath::ToWorld(Cell{0, _isoSize.y}).x, IsoMath::ToWorld(_isoSize).y);
        _spriteRenderer->node().SetLocalPosition(bottomLeft - sprite->bounds().min);
    }
    _spriteRenderer->SetSprite(std::move(sprite));
}

} // namespace brumvale
