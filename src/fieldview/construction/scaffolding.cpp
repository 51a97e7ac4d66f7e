/*
 * Keeps the pieces as a stack numbered from 0: the remainder by the row length gives a piece's
 * place in the row, the quotient its level. setSize lays out a column for each place and has to
 * come before pieces can be added. Adding and removing work at the end of the stack, then change
 * the frame of the piece beneath.
 */
#include "fieldview/construction/scaffolding.h"

#include "field/geometry/iso_math.h"
#include "foundation/display/symbols.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr int kBracedFrame = 1;
constexpr int kLadderFrame = 2;
constexpr int kNettedFrame = 3;
constexpr int kFirstTopFrame = 5;
constexpr int kLadderEvery = 9;
constexpr int kNetEvery = 10;
constexpr int kFirstNet = 6;

/// From the floor point at which a piece's cell begins, in display coordinates.
constexpr Vec2 kFrontOffset{-47, -38};
constexpr Vec2 kLeftOffset{8, -25};

} // namespace

Scaffolding::Scaffolding() {
    _contLeft = addChild(std::make_shared<FSprite>());
    _contFront = addChild(std::make_shared<FSprite>());
}

void Scaffolding::setSize(int sx, int sy, int sz) {
    _pieces.clear();
    for (const FSpritePtr& column : std::exchange(_columns, {})) {
        column->removeFromParent();
    }
    _isoSizeX = sx;
    _isoSizeY = sy;
    _isoSizeZ = sz;
    for (int place = 0; place < elementsPerRow(); ++place) {
        _columns.push_back((place < sy ? _contFront : _contLeft)->addChild(std::make_shared<FSprite>()));
    }
}

void Scaffolding::setTotalElements(int total) {
    // The local count ends the loop even when addElement does nothing for want of columns.
    for (int count = totalElements(); count < total; ++count) {
        addElement();
    }
    for (int count = totalElements(); count > total; --count) {
        removeElement();
    }
}

void Scaffolding::addElement() {
    if (_columns.empty()) {
        return;
    }
    // For 3 by 4 cells a row has 6 places, 0 to 3 in front, 4 and 5 on the left. Number 8 is place
    // 2 on level 1, so it stands 26 higher, and piece 2 stops being a top.
    const int number = totalElements();
    const int place = number % elementsPerRow();
    const int column = ColumnOnSide(place);
    Vec2 position;
    if (place < _isoSizeY) {
        _pieces.push_back(std::make_shared<SYMB_Scaffolding_Front>());
        position = Vec2(IsoMath::ToWorldInverted(Cell{_isoSizeX, column})) + kFrontOffset;
    } else {
        _pieces.push_back(std::make_shared<SYMB_Scaffolding_Left>());
        position = Vec2(IsoMath::ToWorldInverted(Cell{column, _isoSizeY})) + kLeftOffset;
    }
    const auto piece = _columns[place]->addChild(_pieces.back());
    piece->setX(position.x);
    piece->setY(double(position.y) - SEGMENT_HEIGHT * (number / elementsPerRow()));
    Dress(number, true);
    Dress(number - elementsPerRow(), false);
}

void Scaffolding::removeElement() {
    if (_pieces.empty()) {
        return;
    }
    _pieces.back()->removeFromParent();
    _pieces.pop_back();
    // The count is now the number just freed, so one row less is the piece below it: 8 - 6 = 2.
    Dress(totalElements() - elementsPerRow(), true);
}

void Scaffolding::Dress(int number, bool top) {
    if (number >= 0) {
        const int floor = number / elementsPerRow();
        const int column = ColumnOnSide(number % elementsPerRow());
        _pieces[number]->gotoAndStop(getFrameIdxByFloor(floor, column, top ? floor : floor + 1));
    }
}

int Scaffolding::getFrameIdxByFloor(int floor, int idxOnSide, int floorTotal) const {
    if (floor >= floorTotal) {
        return kFirstTopFrame + idxOnSide % 2;
    }
    // On a side of 4, column 2 on level 1 gives 6, a net. The ladder is tested first, so it wins
    // where both fit, as at 36.
    const int k = idxOnSide + floor * _isoSizeY;
    if (k % kLadderEvery == 0) {
        return kLadderFrame;
    }
    return k % kNetEvery == kFirstNet ? kNettedFrame : kBracedFrame;
}

} // namespace brumvale
