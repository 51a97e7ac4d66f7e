/*
 * Stacks a building site in layers, from back fence to object picture, scaffolding and front
 * fence, and keeps them matched to one footprint. The constructor builds the fence through
 * setNewSize, which later calls use to rebuild it. The crane is borrowed from a shared cache, so
 * both destroy and the destructor hand it back. The scaffolding calls have an order: create it,
 * start a phase, then set the time.
 */
#include "fieldview/construction/construction_site_sprite.h"

#include "field/extensions/building_data.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/construction/construction_site_animation.h"
#include "fieldview/construction/scaffolding.h"
#include "fieldview/construction/visual_crane_object.h"
#include "foundation/display/garbage_collector.h"
#include "foundation/display/symbols.h"
#include "foundation/util/numbers.h"

namespace brumvale {
namespace {

using engine::Vec2;

// Display coordinates.
constexpr float kWallHeight = 30;
constexpr double kScaffoldingX = 16;
/// From the start of a row to its first piece, before the picture's size is taken off.
constexpr Vec2 kLeftPieceOffset{24, 14};
constexpr Vec2 kFrontPieceOffset{-16, 1};

Vec2 FloorPoint(int x, int y) {
    return IsoMath::ToWorldInverted(Cell{x, y});
}

void Place(DisplayObject& object, Vec2 position) {
    object.setX(position.x);
    object.setY(position.y);
}

} // namespace

ConstructionSiteSprite::ConstructionSiteSprite(const GameFieldObjectBuildingDataPtr& buildingData)
    : _fieldObject(buildingData->gameFieldObject().get()) {
    _constructionContainer = addChild(std::make_shared<FSprite>());
    _constructionContainer->setY(kContainerY);
    _backWalls = _constructionContainer->addChild(std::make_shared<FSprite>());
    container = _constructionContainer->addChild(std::make_shared<FSprite>());
    _frontWalls = _constructionContainer->addChild(std::make_shared<FSprite>());
    setNewSize(_fieldObject->isoSizeX(), _fieldObject->isoSizeY(), _fieldObject->isoSizeZ());
}

ConstructionSiteSprite::~ConstructionSiteSprite() {
    ReturnCrane();
}

void ConstructionSiteSprite::setNewSize(int sx, int sy, int sz) {
    if (sx == _isoSizeX && sy == _isoSizeY && sz == _isoSizeZ) {
        return;
    }
    _isoSizeX = sx;
    _isoSizeY = sy;
    _isoSizeZ = sz;
    // The animation holds piece counts for the old footprint, so it goes; no piece moves until
    // StartScaffoldingAnimation makes another.
    _animation.reset();
    for (const FSpritePtr& piece : std::exchange(_walls, {})) {
        piece->removeFromParent();
    }
    // Back before front: SetWallsVisibilityProgress relies on this order in `_walls`.
    createWalls(*_backWalls, false);
    createWalls(*_frontWalls, true);
    setCraneVisible(true);
    if (scaffolding) {
        const int pieces = scaffolding->totalElements();
        scaffolding->setSize(sx, sy, sz);
        scaffolding->setTotalElements(pieces);
    }
}

void ConstructionSiteSprite::createWalls(FSprite& half, bool front) {
    const Vec2 right = FloorPoint(_isoSizeX, 0);
    const Vec2 left = FloorPoint(0, _isoSizeY);
    // Where the half itself stands. addRow takes it off again, so changing it moves the half's own
    // position but not the fence on the screen.
    const Vec2 origin{left.x, front ? FloorPoint(_isoSizeX, _isoSizeY).y : -kWallHeight};
    Place(half, origin);

    const auto addRow = [&](const BitmapData& picture, Vec2 start, Vec2 step, int count) {
        for (int k = 0; k < count; ++k) {
            const FSpritePtr piece = half.addChild(std::make_shared<FSprite>());
            piece->setSprite(picture.sprite);
            Place(*piece, start + step * float(k) - Vec2(0, picture.height()) - origin);
            _walls.push_back(piece);
        }
    };
    const PNG_fence_left leftPicture;
    // This row runs along x and the next along y, so a half has _isoSizeX + _isoSizeY pieces: 3 by
    // 4 cells give 7 a half, 14 in all.
    addRow(leftPicture, (front ? left : Vec2(0.0f)) + kLeftPieceOffset - Vec2(leftPicture.width(), 0),
           FloorPoint(1, 0), _isoSizeX);
    addRow(PNG_fence_front(), (front ? right : Vec2(0.0f)) + kFrontPieceOffset, FloorPoint(0, 1), _isoSizeY);
}

void ConstructionSiteSprite::SetWallsVisibilityProgress(float progress) {
    // With 14 pieces and progress 0.25, 10.5 is cut to 10: the first 10 are hidden and the last 4,
    // from the front half, show.
    const int hidden = TruncateToInt((1 - progress) * static_cast<float>(_walls.size()));
    for (int i = 0; i < std::ssize(_walls); ++i) {
        _walls[i]->setAlpha(i < hidden ? 0 : 1);
    }
}

void ConstructionSiteSprite::CreateScaffolding() {
    if (scaffolding) {
        return;
    }
    scaffolding = std::make_shared<Scaffolding>();
    // Taking the front fence's index slips the scaffolding in just behind it, above the object's
    // picture.
    _constructionContainer->addChildAt(scaffolding, _constructionContainer->getChildIndex(_frontWalls.get()));
    scaffolding->setX(kScaffoldingX);
    scaffolding->setSize(_isoSizeX, _isoSizeY, _isoSizeZ);
}

void ConstructionSiteSprite::CreateCrane() {
    if (_craneObj) {
        return;
    }
    _craneObj = GarbageCollector::Instance().GetCache().GetFromCache(&VisualCraneObject::Build);
    // A crane from the cache may still be fitted to another site, so it is fitted to this one
    // before it is shown.
    _craneObj->setGameFieldObject(_fieldObject.get());
    _craneObj->node().SetParent(&_constructionContainer->node());
    setCraneVisible(true);
    // SetMaterial and setAlpha reach only a crane that exists, so the present values are passed on
    // now.
    _craneObj->SetMaterial(Material());
    _craneObj->SetAlpha(static_cast<float>(alpha()));
    updateTree();
}

void ConstructionSiteSprite::setCraneVisible(bool visible) {
    // Without a crane a wish to show it is not remembered; CreateCrane asks again itself.
    _craneVisible = visible && _craneObj;
    updateCraneVisibility();
}

void ConstructionSiteSprite::updateCraneVisibility() {
    if (_craneObj) {
        _craneObj->node().SetActive(_craneVisible && _isoSizeY > VisualCraneObject::kInnerCell);
    }
}

void ConstructionSiteSprite::ReturnCrane() {
    setCraneVisible(false);
    // Emptying the handle makes a second call harmless, as when the destructor follows destroy.
    const auto crane = std::exchange(_craneObj, nullptr);
    if (crane && GarbageCollector::Existing() && !engine::Scene::Current().quitting()) {
        // The next site to borrow this crane must not inherit the outline.
        crane->SetOutline({});
        GarbageCollector::Existing()->GetCache().ReturnToCache(&VisualCraneObject::Build, *crane);
    }
}

void ConstructionSiteSprite::StartScaffoldingAnimation(int phase) {
    if (!_animation) {
        // With no scaffolding yet, the animation would keep a null one and stay idle even after
        // CreateScaffolding, until setNewSize or destroy drops it.
        _animation = std::make_unique<ConstructionSiteAnimation>(scaffolding);
    }
    _animation->Init(phase);
}

void ConstructionSiteSprite::SetScaffoldingAnimationTime(double time) {
    if (_animation) {
        _animation->SetFinishAnimationTime(time);
    }
}

void ConstructionSiteSprite::update() {
    if (_animation) {
        _animation->update();
    }
}

void ConstructionSiteSprite::destroy() {
    _animation.reset();
    ReturnCrane();
    _walls.clear();
    _backWalls->removeFromParent();
    _frontWalls->removeFromParent();
}

void ConstructionSiteSprite::setFilter(std::string_view filter) {
    FSprite::setFilter(filter);
    // The crane hangs on the container's node and was not added as a display child, so filter,
    // alpha and material are handed to it separately.
    if (_craneObj) {
        _craneObj->SetOutline(filter == CLEAR_FILTERS ? "" : filter);
    }
}

void ConstructionSiteSprite::setAlpha(double alpha) {
    FSprite::setAlpha(alpha);
    if (_craneObj) {
        _craneObj->SetAlpha(static_cast<float>(alpha));
    }
}

void ConstructionSiteSprite::SetMaterial(const engine::MaterialPtr& material) {
    FSprite::SetMaterial(material);
    if (_craneObj) {
        _craneObj->SetMaterial(material);
    }
}

} // namespace brumvale
