#pragma once

#include "engine/core/math.h"
#include "fieldview/forest/ground_particle.h"
#include "foundation/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

/// An abandoned building in the forest. It shows a catalogue item's picture, on which a tap leads back to it
/// through InputEventBridge::gpObject.
class GroundParticleLibraryObject : public GroundParticle {
public:
    GroundParticleLibraryObject() : GroundParticle(kPermanent, false) {}

    /// Loads the item's picture, or the custom one. An unknown item, or one without a picture, shows nothing.
    void SetLibraryObject(const std::string& libraryItemId,
                          const std::optional<std::string>& customSpriteUrl);

    /// The item that is shown, if any.
    const std::optional<std::string>& Id() const { return _objectId; }
    int IsoSizeX() const { return _isoSize.x; }
    int IsoSizeY() const { return _isoSize.y; }
    bool HasCustomSprite() const { return _customSpriteEnable; }

    void SetMaterial(const engine::MaterialPtr& material) override;
    void OnCreate() override;

private:
    void AssetLoaded(Asset& asset);
    void AssetLoadError(Asset& asset);
    void AssetClean();
    void ShowOnFootprint(engine::SpritePtr sprite);

    engine::Handle<engine::SpriteView> _spriteRenderer;
    AssetPtr _asset;
    Cell _isoSize;
    std::optional<std::string> _objectId;
    bool _customSpriteEnable = false;
};

} // namespace brumvale
