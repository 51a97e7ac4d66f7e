#include "field/game_field.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"
#include "field/field_items.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/placement/place_finder.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/depth/draw_order.h"
#include "fieldview/depth/iso_sort.h"
#include "fieldview/objects/animated_pictures.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {
namespace {

constexpr int kInFront = -1;

/// The tag of the area that the object itself forms; empty when it forms none.
std::string SurfaceTagOf(const GameFieldObject& obj) {
    const LibraryItemFieldData& data = *obj.libraryItem()->fieldData;
    return data.Layer == GameFieldLayer::TaggedSurface ? data.surfaceTag.value_or("") : "";
}

void Undisplay(GameFieldObject& obj) {
    obj.removeFromParent();
    if (obj.groundSprite()) {
        obj.groundSprite()->removeFromParent();
    }
}

} // namespace

GameField::GameField()
    : _taggedSectors(std::make_unique<TagCheckers>()), _placeFinder(std::make_unique<PlaceFinder>(*this)),
      _drawOrder(std::make_unique<DrawOrder>()) {
    AnimatedPictures::Offer();
    _containerGround = AddContainer("Container Ground");
    _containerGround2 = AddContainer("Container Ground 2");
    _containerObjects = AddContainer("Container Objects");
    _containerAir = AddContainer("Container Air");
    _containerParticles = AddContainer("Container Particles");
}

GameField::~GameField() = default;

FSpritePtr GameField::AddContainer(const char* name) {
    auto container = std::make_shared<FSprite>();
    container->setName(name);
    addChild(container);
    return container;
}

Point3D GameField::isoToScreen(const Point3D& iso) {
    return IsoMath::ToPoint3D(IsoMath::ToWorldInverted(engine::Vec3(iso.x, iso.y, 0)));
}

void GameField::addObject(const GameFieldObjectPtr& obj, bool noMask) {
    addObjectAt(obj, noMask, kInFront);
}

void GameField::addObjectAt(GameFieldObjectPtr obj, bool noMask, int childIndex) {
    LibraryItem& item = *obj->libraryItem();
    ++item.counter;
    item.registerLink(obj.get());

    obj->fieldNoMask = noMask;
    RemoveDirtUnder(*obj);
    _mask.SetObject(obj, true);
    _objects.push_back(obj);
    if (obj->buildingData()) {
        _buildings.push_back(obj);
    }
    Display(obj, childIndex);

    // A construction site that was put up before the object knew its field could not ask to be ticked.
    if (obj->GetConstructionController() && obj->field != this) {
        AddObjectToUpdateList(*obj);
    }
    obj->field = this;
    obj->setAnimationEnabled(_animationEnabled);
    RegisterId(obj);

    if (const std::string tag = SurfaceTagOf(*obj); !tag.empty()) {
        const Cell last = obj->footprint().last();
        _taggedSectors->getOrCreateCheckerMask(tag).addRectangleArea(obj->isoX(), obj->isoY(), last.x,
                                                                     last.y);
    }
    if (item.id == FieldItems::kLand) {
        _lands.push_back(obj);
        OpenSector(*obj);
    }
    obj->AddedToField();
}

void GameField::RemoveDirtUnder(const GameFieldObject& obj) {
    obj.footprint().ForEach([this](Cell cell) {
        const GameFieldObjectPtr found = _mask.GetObjectAt(cell);
        if (found && found->libraryItem()->id == FieldItems::kDirt) {
            removeObject(found);
        }
    });
}

void GameField::Display(const GameFieldObjectPtr& obj, int childIndex) {
    obj->SetPositionIso(obj->isoX(), obj->isoY());
    _containerObjects->addChildAt(obj,
                                  childIndex == kInFront ? _containerObjects->numChildren() : childIndex);

    const GameFieldGroundSpritePtr& ground = obj->groundSprite();
    if (!ground) {
        return;
    }
    switch (obj->libraryItem()->fieldData->Layer) {
    case GameFieldLayer::Field:
        _containerGround2->addChild(ground);
        break;
    case GameFieldLayer::Legal:
        _containerGround->addChildAt(ground, 0);
        break;
    default:
        _containerGround->addChild(ground);
    }
}

void GameField::RegisterId(const GameFieldObjectPtr& obj) {
    if (obj->objectId() != 0 && !_objectsByObjId.emplace(obj->objectId(), obj).second) {
        engine::LogError("Объект с таким id уже существует");
    }
}

bool GameField::parseAndAddObject(const GameFieldObjectPtr& obj, std::uint32_t id,
                                  const std::vector<std::string>& parameters, bool noMask) {
    obj->field = this;
    obj->setLoadedObjectId(id);
    try {
        obj->deserializeParams(parameters);
    } catch (const std::logic_error& error) {
        engine::LogError("Incorrect parameters for object {}, which is skipped: {}", id, error.what());
        obj->field = nullptr;
        return false;
    }
    addObject(obj, noMask);
    return true;
}

void GameField::replaceObjectWith(GameFieldObjectPtr from, GameFieldObjectPtr to, bool noMask) {
    const int index = from->depth();
    removeObject(from);
    addObjectAt(std::move(to), noMask, index);
}

void GameField::removeObject(GameFieldObjectPtr obj) {
    // From the back, so that emptying the field last to first does not search it over and over.
    const auto found = std::find(_objects.rbegin(), _objects.rend(), obj);
    if (found == _objects.rend()) {
        return;
    }
    _objects.erase(std::next(found).base());
    Undisplay(*obj);
    _mask.SetObject(obj, false);

    LibraryItem& item = *obj->libraryItem();
    --item.counter;
    item.unregisterLink(obj.get());
    if (getObjectByObjectId(obj->objectId()) == obj) {
        _objectsByObjId.erase(obj->objectId());
    }
    if (item.buildingData) {
        CollectionsUtils::RemoveFirst(_buildings, obj);
    }
    if (item.id == FieldItems::kLand) {
        CollectionsUtils::RemoveFirst(_lands, obj);
    }

    const std::string tag = SurfaceTagOf(*obj);
    if (TagCheckerMask* area = tag.empty() ? nullptr : _taggedSectors->FindArea(tag)) {
        const Cell last = obj->footprint().last();
        area->removeRectangleArea(obj->isoX(), obj->isoY(), last.x, last.y);
    }
}

void GameField::destroy() {
    _buildings.clear();
    _lands.clear();
    while (!_objects.empty()) {
        const GameFieldObjectPtr obj = _objects.back();
        obj->kill();
        removeObject(obj);
    }
    _objectUnderCursor.reset();
    _vehicleUnderCursor.reset();
    _mask.Clear();
    for (const FSpritePtr& layer :
         {_containerGround, _containerGround2, _containerObjects, _containerParticles}) {
        removeChild(layer);
    }
}

void GameField::sort(bool) {
    IsoSort(*this, *_drawOrder).render();
}

GameFieldObjectPtr GameField::getObjectByIndex(int idx) const {
    return idx >= 0 && idx < getObjectsCount() ? _objects[idx] : nullptr;
}

GameFieldObjectPtr GameField::getObjectByObjectId(std::uint32_t objectId) const {
    const auto found = _objectsByObjId.find(objectId);
    return found == _objectsByObjId.end() ? nullptr : found->second;
}

void GameField::update() {
    std::erase(_updatingObjectsList, nullptr);
    for (const auto& obj : std::vector(_updatingObjectsList)) {
        if (obj) {
            obj->update();
        }
    }
}

void GameField::AddObjectToUpdateList(GameFieldObject& obj) {
    if (CollectionsUtils::Contains(_updatingObjectsList, &obj)) {
        engine::LogWarning("Object already in update list {} {}", obj.objectId(), obj.libraryItem()->id);
    } else {
        _updatingObjectsList.emplace_back(obj);
    }
}

void GameField::RemoveObjectFromUpdateList(GameFieldObject& obj) {
    if (!CollectionsUtils::RemoveFirst(_updatingObjectsList, &obj)) {
        engine::LogWarning("Object not found in update list {} {}", obj.objectId(), obj.libraryItem()->id);
    }
}

void GameField::setAnimationEnabled(bool enabled) {
    _animationEnabled = enabled;
    for (auto obj = _objects.rbegin(); obj != _objects.rend(); ++obj) {
        (*obj)->setAnimationEnabled(enabled);
    }
}

void GameField::onGameInitialized() {
    setAnimationEnabled(VantrelGlobals::SETTINGS_ANIMATION_ENABLED);
}

} // namespace brumvale
