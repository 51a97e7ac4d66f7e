/*
 * Builds a placed object from its library item and ties together its size, pictures, ids and
 * behaviour. The item's data decides which extension the object gets, and other code finds out
 * what the object is by asking for that extension. Counters for ids live in a scene system shared
 * by all objects. An object can be wound down by kill while others still hold it; the destructor
 * clears up what belongs to the scene.
 */
#include "field/object/game_field_object.h"

#include "content/catalogue/library_item.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "field/extensions/bonus_data.h"
#include "field/extensions/building_data.h"
#include "field/extensions/connectable.h"
#include "field/extensions/grow_data.h"
#include "field/extensions/modifiers_data.h"
#include "field/geometry/iso_math.h"
#include "field/roads/road_data.h"
#include "fieldview/construction/construction_controller.h"
#include "foundation/display/bitmap.h"
#include "foundation/util/error.h"

namespace brumvale {
namespace {

// Two separate counters: runtime ids number the objects as they are constructed, while object ids
// can also come from loaded data.
struct ObjectIds : engine::System {
    static ObjectIds& Get() { return engine::Scene::Get<ObjectIds>(); }

    std::uint32_t lastRuntimeId = 0;
    /// The ids up to this one are left to the objects of the starting farm.
    std::uint32_t maxObjectId = 1000;
};

// Checks the item before the constructor body reads its field data; a missing item or one without
// that data throws, so no object comes into being.
LibraryItemPtr Placeable(LibraryItemPtr item) {
    if (!item || !item->fieldData) {
        const char* fault = item ? "Library item has now fieldData extension" : "Library item not specified";
        engine::LogError("{}", fault);
        throw Error(fault);
    }
    return item;
}

// The member is emptied before kill runs, so code called from there no longer finds the extension,
// and a second call does nothing.
template <class Extension>
void KillAndDrop(std::shared_ptr<Extension>& extension) {
    if (const auto dropped = std::exchange(extension, nullptr)) {
        dropped->kill();
    }
}

} // namespace

GameFieldGroundSprite::GameFieldGroundSprite(GameFieldObject& owner) : _gameFieldObject(owner) {}

GameFieldObjectPtr GameFieldGroundSprite::gameFieldObject() const {
    return _gameFieldObject ? _gameFieldObject->Shared() : nullptr;
}

GameFieldObject::GameFieldObject(LibraryItemPtr libraryItem)
    : _runtimeId(++ObjectIds::Get().lastRuntimeId), _libraryItem(Placeable(std::move(libraryItem))) {
    const LibraryItemFieldData& data = *_libraryItem->fieldData;
    _isoSize = {data.sizeX, data.sizeY, data.sizeZ};
    // Needs the size set just above.
    updateBoundingRect();

    setName(_libraryItem->id);
    _content = addChild(std::make_shared<FSprite>());
    _bitmap = _content->addChild(std::make_shared<Bitmap>());
    if (groundSpriteRequired()) {
        _groundSprite = std::make_shared<GameFieldGroundSprite>(*this);
        moveContentToAnotherLayer(*_groundSprite);
    }
    if (_libraryItem->modifierData) {
        _modifiersData = std::make_unique<GameFieldObjectModifiersData>(*this);
    }
    // Comes last, when size and sprites are in place. Shared() still gives null during
    // construction, so extensions are handed a plain reference.
    CreateKindExtension();
}

GameFieldObject::~GameFieldObject() {
    Expire();
    if (!target || engine::Scene::Current().quitting()) {
        return;
    }
    // An exception that left a destructor would end the program, so the clean-up runs guarded.
    engine::Guarded([this] {
        if (_constructionController) {
            _constructionController->Destroy();
        }
        ReturnPooledChildren();
    });
    if (_groundSprite) {
        _groundSprite->removeFromParent();
    }
}

// Null when no shared pointer owns the object, which includes the time in its constructor and
// destructor.
GameFieldObjectPtr GameFieldObject::Shared() {
    return std::static_pointer_cast<GameFieldObject>(weak_from_this().lock());
}

// The floor box gives the width and the bottom; the top then moves up 16 for each level, toward
// smaller y. A 2x3 object of 2 levels spans x from -96 to 32, with its top at -32 and its floor
// ending at 56.
void GameFieldObject::updateBoundingRect() {
    const engine::Rect floor = IsoMath::GetFloorBounds({_isoSize.x, _isoSize.y});
    _boundingRect = {floor.min.x, floor.min.y, floor.width(), floor.height()};
    _boundingRect.setTop(floor.min.y - IsoMath::kLevelHeight * _isoSize.z);
}

// The first match wins, so an item with both growth and building data becomes a plant. Only an
// item with none of the four shows its picture directly from here.
void GameFieldObject::CreateKindExtension() {
    if (_libraryItem->growData) {
        _growData = std::make_shared<GameFieldObjectGrowData>(*this);
    } else if (_libraryItem->buildingData) {
        _buildingData = std::make_shared<GameFieldObjectBuildingData>(*this);
    } else if (_libraryItem->roadData) {
        _roadData = std::make_shared<GameFieldObjectRoadData>(*this);
    } else if (_libraryItem->connectableData) {
        _connectable = std::make_unique<GameFieldObjectConnectable>(*this);
    } else {
        setCustomAssetURL(_libraryItem->url);
    }
}

std::uint32_t GameFieldObject::LAST_RUNTIME_ID() {
    return ObjectIds::Get().lastRuntimeId;
}

std::uint32_t GameFieldObject::MAX_OBJECT_ID() {
    return ObjectIds::Get().maxObjectId;
}

// The mark only rises, so new ids stay above loaded ones: after loading 1500 the next is 1501,
// while loading 20 leaves it at 1000.
void GameFieldObject::ReserveObjectId(std::uint32_t id) {
    ObjectIds::Get().maxObjectId = std::max(MAX_OBJECT_ID(), id);
}

void GameFieldObject::setLoadedObjectId(std::uint32_t id) {
    _objectId = id;
    ReserveObjectId(id);
}

void GameFieldObject::generateObjectId() {
    _objectId = ++ObjectIds::Get().maxObjectId;
}

// Sets the grid cell and the drawn position together: cell (3, 1) is drawn at x = 48 - 32 = 16 and
// y = 48 + 8 = 56.
void GameFieldObject::SetPositionIso(int x, int y) {
    setCell({x, y});
    const engine::Vec3 position = IsoMath::ToWorldInverted(cell());
    setX(position.x);
    setY(position.y);
}

int GameFieldObject::depth() const {
    return parent() ? parent()->getChildIndex(this) : -1;
}

// An object without building data counts as finished. For buildings, a state that is not listed
// here gives false, so a new state must be added if it should count.
bool GameFieldObject::isModifiersActiveFinished() const {
    if (!_buildingData) {
        return true;
    }
    switch (_buildingData->state()) {
    case BuildingState::OPENED:
    case BuildingState::PRODUCTION:
    case BuildingState::PRODUCTION_SPEEDUP:
    case BuildingState::UPGRADING:
    case BuildingState::UPGRADING_SPEEDUP:
    case BuildingState::PRODUCTION_COMPLETE:
    case BuildingState::COLLECT_BONUS:
        return true;
    default:
        return false;
    }
}

// A display mode chosen before the object was placed gets its construction animation here.
void GameFieldObject::AddedToField() {
    if (_displayMode == DISPLAY_MODE_CONSTRUCTION_SITE) {
        ToggleConstructionAnimation(true);
    }
    RefreshFloatingOnWaveAnimation(true);
}

void GameFieldObject::update() {
    if (_constructionController) {
        _constructionController->Update();
    }
    if (_inHand) {
        Bounce();
    }
}

// The display mode is reset first, while the extensions are still there. The object itself lives
// on until its last owner lets go, but without building, growth or road data, so callers must
// expect null from then on.
void GameFieldObject::kill() {
    if (_displayMode != DISPLAY_MODE_NONE) {
        setDisplayMode(DISPLAY_MODE_NONE);
    }
    ReturnPooledChildren();
    KillAndDrop(_buildingData);
    KillAndDrop(_growData);
    KillAndDrop(_roadData);
}

} // namespace brumvale
