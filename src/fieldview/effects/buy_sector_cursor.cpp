/*
 * Shows a ground arrow that sways along its direction beside a still outline. The constructor
 * builds both pictures, and setDirection picks them and works out the resting point and half swing
 * that handlerTimer reads on each timer event.
 */
#include "fieldview/effects/buy_sector_cursor.h"

#include "engine/picking/collider.h"
#include "field/geometry/iso_math.h"
#include "foundation/display/symbols.h"

#include <cmath>

namespace brumvale {
namespace {

constexpr double kTimerDelay = 20;
constexpr int kStepsInSwing = 360;
constexpr engine::Vec2 kContainerPosition{100, 70};
constexpr engine::Vec2 kOutlinePosition{-167, -20};
constexpr double kPictureScale = 0.999;
// The swing factor runs from 0 to 2, so half a step here lets the arrow travel one whole step.
constexpr float kSwingCells = 0.5f;
constexpr Cell kHalfSector{4, 0};

// A plain function for each picture type, so that the constexpr table can hold its address and the
// picture is made only when a direction is set.
template <class Picture>
BitmapDataPtr Make() {
    return std::make_shared<Picture>();
}

struct Look {
    BitmapDataPtr (*arrow)();
    BitmapDataPtr (*outline)();
    Cell anchor;
};

/// By Direction.
constexpr Look kLooks[Direction::kCount] = {
    {&Make<PNG_extension_nw>, &Make<PNG_extension_nw_outline>, {7, 6}},
    {&Make<PNG_extension_ne>, &Make<PNG_extension_ne_outline>, {6, 7}},
    {&Make<PNG_extension_se>, &Make<PNG_extension_se_outline>, {5, 6}},
    {&Make<PNG_extension_sw>, &Make<PNG_extension_sw_outline>, {6, 5}},
};

BitmapPtr AddGroundPicture(FSprite& container) {
    const BitmapPtr bitmap = container.addChild(std::make_shared<Bitmap>());
    bitmap->setSortLayer("Terrain");
    bitmap->setScaleX(kPictureScale);
    bitmap->setScaleY(kPictureScale);
    return bitmap;
}

} // namespace

BuySectorCursor::BuySectorCursor() : _timer(kTimerDelay) {
    const FSpritePtr container = addChild(std::make_shared<FSprite>());
    container->setX(kContainerPosition.x);
    container->setY(kContainerPosition.y);
    _bitmap = AddGroundPicture(*container);
    _outline = AddGroundPicture(*container);
    _outline->setX(kOutlinePosition.x);
    _outline->setY(kOutlinePosition.y);
    // Both bitmaps must exist by now, because setDirection fills them. The colliders are switched
    // off last, once all the children are in place.
    setDirection(Direction::NE);
    _timer.addEventListener(TimerEvent::TIMER, {this, &BuySectorCursor::handlerTimer});
    for (engine::Collider* collider : node().GetAllBelow<engine::Collider>()) {
        collider->SetEnabled(false);
    }
}

void BuySectorCursor::setDirection(int direction) {
    // An undefined direction is stored too, but the pictures, the resting point and the swing then
    // stay those of the last valid one.
    _direction = direction;
    if (direction < 0 || direction >= Direction::kCount) {
        return;
    }
    const Look& look = kLooks[direction];
    _bitmap->setBitmapData(look.arrow());
    _outline->setBitmapData(look.outline());

    const engine::Vec3 anchor = IsoMath::ToWorldInverted(look.anchor);
    // The height is that of the picture just set, so the bitmap data has to be assigned before
    // this line.
    _point = {anchor.x - IsoMath::ToWorldInverted(kHalfSector).x,
              double(anchor.y) - _bitmap->bitmapData()->height()};
    _delta =
        IsoMath::ToPoint(IsoMath::ToWorldInverted(Direction::getCoordsByDirection(direction)) * kSwingCells);
    _bitmap->setX(_point.x);
    _bitmap->setY(_point.y);
}

void BuySectorCursor::handlerTimer() {
    _frame = (_frame + 1) % kStepsInSwing;
    // The frame counts degrees: at 0 the factor is 1, at 90 it is 2 and the arrow is farthest out,
    // at 270 it is 0 and the arrow is back at its resting point. Adding 1 keeps the arrow from
    // swinging behind that point.
    const float swing = 1 + std::sin(static_cast<float>(_frame) * engine::kRadiansPerDegree);
    _bitmap->setX(_point.x + _delta.x * swing);
    _bitmap->setY(_point.y + _delta.y * swing);
}

} // namespace brumvale
