/*
 * Chooses and shows an object's picture: a flat one, or an animated template once that is loaded
 * and animation is on. setCustomAssetURL requests both, RefreshCustomAsset picks one,
 * setCustomAsset subscribes to it, and AssetLoaded replaces what is shown. _assetStatic and
 * _assetAnimated are the candidates, _asset is the one now wanted, and _assetState tells how far
 * its loading has come. Handlers are bound to this object, so they are removed before an asset is
 * let go.
 */
#include "content/catalogue/library_item.h"
#include "engine/animation/animator.h"
#include "field/field_items.h"
#include "field/object/game_field_object.h"
#include "field/object/picture_position.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/objects/visual_field_object.h"
#include "foundation/display/bitmap.h"
#include "foundation/loading/assets_manager.h"

namespace brumvale {
namespace {

constexpr int kFillModeTexture = 1;

bool IsDrawnByGround(const LibraryItem& item) {
    return item.id.starts_with("filler_") || item.id == FieldItems::kLand;
}

bool IsWaterDecoration(const LibraryItem& item) {
    return item.shopData && item.shopData->tabDecor != 0 &&
           item.fieldData->ContainsTag(TagCheckers::TAG_WATER);
}

} // namespace

void GameFieldObject::setCustomAssetURL(std::string_view url, std::optional<Point> offsetPoint,
                                        std::optional<Point> bitmapOffsetPoint) {
    _bitmapOffset = bitmapOffsetPoint;
    _customAssetOffset = offsetPoint;
    // Must run before _assetAnimated is overwritten, or the former template could still call
    // RefreshCustomAsset.
    AnimatedAssetClean();
    _assetStatic = nullptr;
    if (url.empty()) {
        return;
    }
    _pictureUrl = url;
    AssetsManager& assets = AssetsManager::instance();
    _assetStatic = assets.getAsset("content/" + _pictureUrl);
    _assetAnimated = std::dynamic_pointer_cast<AssetTemplate>(
        assets.getAsset("templates/" + _pictureUrl, AssetsManager::kTemplate, true));
    if (_assetAnimated) {
        // Most pictures have no template; then this is never called, and the flat one stays.
        AssetExtensions::OnComplete(*_assetAnimated, {this, &GameFieldObject::RefreshCustomAsset});
    }
    // Also called directly, so that the flat picture is requested while the template may still be
    // loading.
    RefreshCustomAsset();
}

void GameFieldObject::AnimatedAssetClean() {
    // Moving the pointer out empties the member, so a second call finds null and does nothing.
    if (const AssetTemplatePtr asset = std::move(_assetAnimated)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &GameFieldObject::RefreshCustomAsset});
    }
}

void GameFieldObject::RefreshCustomAsset() {
    // A template without its engine object counts as absent. Its completion calls this method
    // again, and the choice then falls on it.
    if (_animationEnabled && _assetAnimated && _assetAnimated->EngineObject()) {
        setCustomAsset(_assetAnimated);
    } else if (_assetStatic) {
        setCustomAsset(_assetStatic);
    }
}

void GameFieldObject::setAnimationEnabled(bool enabled) {
    _animationEnabled = enabled;
    RefreshCustomAsset();
}

void GameFieldObject::setCustomAsset(const AssetPtr& newAsset) {
    if (newAsset == _asset) {
        return;
    }
    // The old picture stays up until the new one is there, or the object would blink.
    AssetClean();
    // The asset and its state are set before subscribing. Should completion be reported during
    // OnComplete, AssetLoaded recognises the asset and the state it sets is not overwritten with
    // ASSET_LOADING.
    _asset = newAsset;
    _assetState = ASSET_LOADING;
    AssetExtensions::OnComplete(*_asset, {this, &GameFieldObject::AssetLoaded},
                                {this, &GameFieldObject::AssetLoadError});
}

void GameFieldObject::AssetClean() {
    if (const AssetPtr asset = std::move(_asset)) {
        _assetState = ASSET_NOT_LOADING;
        AssetExtensions::ClearEventHandlers(*asset, {this, &GameFieldObject::AssetLoaded},
                                            {this, &GameFieldObject::AssetLoadError});
    }
}

void GameFieldObject::ClearPicture() {
    _bitmap->setBitmapData(nullptr);
    _bitmap->setSprite(nullptr);
    // The member is emptied first, so nothing called while the visual is unhooked and destroyed
    // can reach it through this object.
    if (const auto visual = std::exchange(_visualObject, nullptr)) {
        visual->setGameFieldObject(nullptr);
        visual->node().Destroy();
    }
}

void GameFieldObject::AssetLoaded(Asset& asset) {
    // Only the asset now wanted may change the picture; a late report from an earlier one is
    // ignored.
    if (&asset != _asset.get()) {
        return;
    }
    ClearPicture();
    if (const auto* animated = dynamic_cast<const AssetTemplate*>(&asset)) {
        LoadTemplateAsset(*animated);
    } else if (dynamic_cast<const AssetBitmap*>(&asset)) {
        LoadSpriteAsset(asset.Sprite());
    } else {
        _assetState = ASSET_LOAD_ERROR;
    }
    // The request is used up here, so a later reload does not repeat the pop.
    if (std::exchange(_popWhenLoaded, false)) {
        ShowBuildingPopAnimation();
    }
}

void GameFieldObject::AssetLoadError() {
    ClearPicture();
    _assetState = ASSET_LOAD_ERROR;
}

void GameFieldObject::LoadSpriteAsset(const engine::SpritePtr& sprite) {
    if (_libraryItem->fieldData->fillMode != kFillModeTexture) {
        PlaceBitmap(sprite);
    }
    // Must precede the offsets, because setCustomOffset moves a flat picture only in this state.
    // The two offsets add up: x values of 2 and 3 shift the picture by 5.
    _assetState = ASSET_LOADED;
    for (const std::optional<Point>& offset : {_bitmapOffset, _customAssetOffset}) {
        if (offset) {
            setCustomOffset(offset->x, offset->y);
        }
    }
    UpdateRendererMaterial();
}

void GameFieldObject::PlaceBitmap(const engine::SpritePtr& sprite) {
    const Point position = PicturePosition(*_libraryItem->fieldData, sprite.get());
    _bitmap->setX(position.x);
    _bitmap->setY(position.y);
    // Items drawn by the ground get a position but keep the empty sprite that ClearPicture left.
    if (!IsDrawnByGround(*_libraryItem)) {
        _bitmap->setSprite(sprite);
    }
    if (!_outlineKey.empty()) {
        setOutline(_outlineKey);
    }
    if (!_floatingOnWaterAnimator && IsWaterDecoration(*_libraryItem)) {
        StartFloating(_bitmap->node());
    }
    updateStatePopupPosition();
}

void GameFieldObject::LoadTemplateAsset(const AssetTemplate& asset) {
    engine::Node& root = asset.EngineObject()();
    root.SetParent(&_content->node());
    _visualObject = root.Get<VisualFieldObject>();
    if (!_visualObject) {
        _assetState = ASSET_LOAD_ERROR;
        return;
    }
    // A fresh instance knows nothing of the object's present look, so the outline, alpha, material
    // and animation are handed to it after every load.
    _visualObject->setGameFieldObject(this);
    _visualObject->StandOn(*_libraryItem->fieldData);
    _visualObject->SetOutline(_outlineKey);
    _visualObject->SetAlpha(static_cast<float>(alpha()));
    _visualObject->SetMaterial(Material());
    RefreshVisualObjectAnimation();
    _assetState = ASSET_LOADED;
    if (_customAssetOffset) {
        setCustomOffset(_customAssetOffset->x, _customAssetOffset->y);
    }
    // The root is new and has no animator yet, so floating starts without the check that
    // PlaceBitmap makes.
    if (IsWaterDecoration(*_libraryItem)) {
        StartFloating(root);
    }
    updateTree();
}

void GameFieldObject::StartFloating(engine::Node& picture) {
    _floatingOnWaterAnimator =
        engine::anim::Animate(picture, EffectFactory::Instance().WaterDecorFloatingController);
    RefreshFloatingOnWaveAnimation(!_inHand);
}

void GameFieldObject::setCustomOffset(double x, double y) {
    if (_visualObject) {
        engine::Node& root = _visualObject->node();
        // Added to the present position with y turned over: an offset of (4, 6) moves the node by
        // 4 and -6, and a second call moves it again.
        root.SetLocalPosition(root.localPosition() + engine::Vec3(x, -y, 0));
    } else if (_assetState == ASSET_LOADED) {
        _bitmap->setX(_bitmap->x() + x);
        _bitmap->setY(-_bitmap->y() + y);
    }
}

double GameFieldObject::offsetX() const {
    return _libraryItem->fieldData->offsetX;
}

double GameFieldObject::offsetY() const {
    return _libraryItem->fieldData->offsetY;
}

} // namespace brumvale
