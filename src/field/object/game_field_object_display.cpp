/*
 * Controls how an object is shown: as itself, inside a construction site, carried in hand or
 * faded. The picture lives in _content, which moves between this object, its ground sprite and the
 * site's container, so each change of mode has to put it back where the next one expects it.
 * Fading acts on _content alone and is held off in road-building mode. Changes of mode and of
 * being in hand end in RefreshVisualObjectAnimation, which also renews the material.
 */
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/animation/animator.h"
#include "field/extensions/building_data.h"
#include "field/field_links.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/construction/construction_controller.h"
#include "fieldview/construction/construction_site_sprite.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/objects/visual_field_object.h"
#include "foundation/core/game.h"

#include <cmath>

namespace brumvale {
namespace {

// Without a gameplay link this is false, so fading works as usual.
bool IsBuildingRoads() {
    const auto& gameplay = FieldLinks::Get().gameplay;
    return gameplay && gameplay->buildMode() == GameConstants::BUILD_MODE_ROAD;
}

} // namespace

void GameFieldObject::setX(double value) {
    FSprite::setX(value);
    if (_groundSprite) {
        _groundSprite->setX(value);
    }
}

void GameFieldObject::setY(double value) {
    FSprite::setY(value);
    if (_groundSprite) {
        _groundSprite->setY(value);
    }
}

void GameFieldObject::setVisible(bool value) {
    FSprite::setVisible(value);
    if (_groundSprite) {
        _groundSprite->setVisible(value);
    }
}

void GameFieldObject::setAlpha(double value) {
    FSprite::setAlpha(value);
    if (_visualObject) {
        // Reads alpha() back, so the animated picture gets the value that FSprite holds after the
        // call.
        _visualObject->SetAlpha(static_cast<float>(alpha()));
    }
}

void GameFieldObject::SetMaterial(const engine::MaterialPtr& material) {
    FSprite::SetMaterial(material);
    if (_visualObject) {
        _visualObject->SetMaterial(material);
    }
}

bool GameFieldObject::groundSpriteRequired() const {
    const LibraryItem& item = *_libraryItem;
    return item.roadData || item.fieldData->Layer != GameFieldLayer::Default || item.id == "filler_01" ||
           item.id == "filler_02";
}

void GameFieldObject::moveContentToAnotherLayer(DisplayObjectContainer& container) {
    // Index 0 puts the picture beneath whatever else the container shows, such as bubbles and
    // markers.
    container.addChildAt(_content, 0);
}

void GameFieldObject::returnContentToPlace() {
    moveContentToAnotherLayer(*this);
    _content->setY(0);
}

void GameFieldObject::setDisplayMode(int mode) {
    // The old site goes before the new mode is stored, and even if the mode stays the same. That
    // brings _content home before BuildConstructionSite moves it into a new container.
    if (_displayMode == DISPLAY_MODE_CONSTRUCTION_SITE) {
        RemoveConstructionSite();
    }
    _displayMode = mode;
    // An object without building data takes on the mode but gets no site.
    if (mode == DISPLAY_MODE_CONSTRUCTION_SITE && _buildingData) {
        BuildConstructionSite();
    }
    RefreshVisualObjectAnimation();
}

void GameFieldObject::BuildConstructionSite() {
    _constructionController = std::make_unique<ConstructionController>(_buildingData);
    // The site needs the field's ticks; RemoveConstructionSite signs the object off again.
    if (field) {
        field->AddObjectToUpdateList(*this);
    }
    const auto site = _constructionController->Sprite();
    addChildAt(site, 0);
    site->container->addChild(_content);
    // Cancels the container's own offset, so the picture keeps its height when it moves in;
    // returnContentToPlace sets it back to 0.
    _content->setY(-ConstructionSiteSprite::kContainerY);
    ToggleConstructionAnimation(true);
}

void GameFieldObject::RemoveConstructionSite() {
    // The picture must leave the site's container before the controller is destroyed.
    returnContentToPlace();
    // Moving the controller into a local leaves the member null while the site is taken down, and
    // makes a second call harmless.
    if (const auto controller = std::move(_constructionController)) {
        if (field) {
            field->RemoveObjectFromUpdateList(*this);
        }
        controller->Destroy();
        ToggleConstructionAnimation(false);
    }
}

void GameFieldObject::setInHand(bool value) {
    _inHand = value;
    if (auto* animator = node().Get<engine::Animator>()) {
        animator->SetEnabled(!value);
    }
    if (!value) {
        // Undoes the bob, and takes up the working animation, which an animator forgets when it is disabled.
        updatePosition();
        if (_showingAnimation && _productionEffect) {
            StartWorkingShape();
        }
    }
    RefreshFloatingOnWaveAnimation(!value);
    if (_groundSprite) {
        // A flat object's picture normally lies in the ground sprite; while carried it belongs to
        // the object itself, so that it moves and bobs with it.
        moveContentToAnotherLayer(value ? static_cast<FSprite&>(*this) : *_groundSprite);
    }
    if (value && !IsBuildingRoads()) {
        // Fades the picture to HIDDEN_OBJECT_ALPHA. Letting go does not undo this;
        // setHighlighted(true) or a lower hide progress does.
        setHideProgress(1);
    }
    RefreshVisualObjectAnimation();
}

void GameFieldObject::Bounce() {
    const double lift = BouncingHeight * std::sin(BouncingSpeed * engine::Time().game);
    node().SetLocalPosition(engine::Vec2(x(), y() + lift));
    // Stretches the object along with the bob: at a height of 100, a lift of 5 gives a scale of
    // 1.05 and a lift of -5 gives 0.95.
    node().SetLocalScale(engine::Vec2(1, (_boundingRect.height + lift) / _boundingRect.height));
}

void GameFieldObject::setHighlighted(bool value) {
    _highlighted = value;
    if (value) {
        setHideProgress(0);
    }
}

void GameFieldObject::setHideProgress(double value) {
    // There is no partial fade: 0.7 is stored as 0 and shown at full alpha, 1 is stored as 1 and
    // shown at 0.1. The progress is stored even when road building keeps the alpha from changing.
    const bool hidden = value >= 1;
    _hideProgress = hidden ? 1 : 0;
    setContentAlpha(hidden ? HIDDEN_OBJECT_ALPHA : 1);
}

void GameFieldObject::setContentAlpha(double value) {
    if (!IsBuildingRoads()) {
        _content->setAlpha(value);
    }
}

void GameFieldObject::UpdateRendererMaterial() {
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        // Goes through the override, so the animated picture gets the material too; the ground
        // sprite has to be given it separately.
        SetMaterial(materials->GameFieldObjectMaterial());
        if (_groundSprite) {
            _groundSprite->SetMaterial(materials->GameFieldObjectMaterial());
        }
    }
}

void GameFieldObject::UpdateLights() {
    if (_visualObject) {
        _visualObject->UpdateLights();
    }
}

void GameFieldObject::RefreshVisualObjectAnimation() {
    if (_visualObject) {
        const bool upgrading = _buildingData && _buildingData->state() == BuildingState::UPGRADING;
        _visualObject->setAnimatorEnabled(!_inHand && !upgrading);
    }
    UpdateRendererMaterial();
}

} // namespace brumvale
