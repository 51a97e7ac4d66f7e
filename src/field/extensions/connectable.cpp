/*
 * Links a connectable piece with its like on four sides and picks the picture that fits. Adding or
 * removing an object runs SetLinks, which finds the neighbours through the field mask, sets or
 * clears the handles at both ends, and has each piece concerned work out its shape again. The
 * shape follows from the four handles alone, so they must be right before updateObjectsAround is
 * called.
 */
#include "field/extensions/connectable.h"

#include "content/catalogue/library_item.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"

#include <array>

namespace brumvale {

// The horizontal picture is only a start; the first SetState replaces it.
GameFieldObjectConnectable::GameFieldObjectConnectable(GameFieldObject& owner)
    : GameFieldObjectExtension(owner) {
    owner.setCustomAssetURL(UrlFor(*_item, ConnectionState::Horizontal));
}

void GameFieldObjectConnectable::onObjectAdded(const GameFieldObjectPtr& obj, const GameField& field) {
    if (obj->isConnectable()) {
        obj->connectable()->SetLinks(field, true);
    }
}

// Neighbours are looked up by position, so the object's cell must still be the one it was linked
// at.
void GameFieldObjectConnectable::onObjectRemoved(const GameFieldObjectPtr& obj, const GameField& field) {
    if (obj->isConnectable()) {
        obj->connectable()->SetLinks(field, false);
    }
}

void GameFieldObjectConnectable::SetLinks(const GameField& field, bool linked) {
    using Self = GameFieldObjectConnectable;
    using Link = engine::Handle<Self> Self::*;
    const GameFieldObject& owner = *_gameFieldObject;
    const GameFieldLayer layer = field.Mask().GetObjectLayer(owner);
    // `there` is the owner's handle to the neighbour, `back` the neighbour's handle to the owner.
    // The neighbour changes by this one link, so it can reshape at once; the owner waits until all
    // four sides are done.
    const auto setSide = [&](Cell offset, Link there, Link back) {
        const GameFieldObjectPtr found = field.Mask().GetObjectAt(owner.cell() + offset, layer);
        if (isConnectableTo(found)) {
            Self& neighbour = *found->connectable();
            this->*there = linked ? &neighbour : nullptr;
            neighbour.*back = linked ? this : nullptr;
            neighbour.updateObjectsAround(false);
        }
    };
    setSide({0, -1}, &Self::ne, &Self::sw);
    setSide({-1, 0}, &Self::nw, &Self::se);
    // The far sides start after the object's own size: a piece of 2 by 1 at (5, 5) looks at (5, 6)
    // and (7, 5).
    setSide({0, owner.isoSizeY()}, &Self::sw, &Self::ne);
    setSide({owner.isoSizeX(), 0}, &Self::se, &Self::nw);
    updateObjectsAround(false);
}

// Two sides choose the row and two the column. Links at nw and se give row 2 and column 2,
// Vertical; ne alone gives row 1 and column 0, Impasse_left.
auto GameFieldObjectConnectable::ShapeFor(bool nw, bool ne, bool se, bool sw) -> ConnectionState {
    using enum ConnectionState;
    // clang-format off
    constexpr ConnectionState kShapes[4][4] = {
        // neither       sw               se              se and sw
        {Single,         Impasse_right,   Impasse_top,    Corner_top},     // neither
        {Impasse_left,   Horizontal,      Corner_left,    Straight_top},   // ne
        {Impasse_bottom, Corner_right,    Vertical,       Straight_right}, // nw
        {Corner_bottom,  Straight_bottom, Straight_left,  Center},         // nw and ne
    };
    // clang-format on
    return kShapes[2 * nw + ne][2 * se + sw];
}

std::string GameFieldObjectConnectable::UrlFor(const LibraryItem& item, ConnectionState state) {
    using Data = LibraryItemConnectableData;
    // In the order of ConnectionState.
    constexpr std::array kUrls{
        &Data::url_center,
        &Data::url_v,
        &Data::url_h,
        &Data::url_impasse_left,
        &Data::url_impasse_top,
        &Data::url_impasse_right,
        &Data::url_impasse_bottom,
        &Data::url_corner_left,
        &Data::url_corner_top,
        &Data::url_corner_right,
        &Data::url_corner_bottom,
        &Data::url_straight_top,
        &Data::url_straight_bottom,
        &Data::url_straight_left,
        &Data::url_straight_right,
        &Data::url_single,
    };
    // The enum value is the index, so a shape added to one list must go into the other at the same
    // place. Vertical is 1 and picks `url_v`.
    const auto index = static_cast<std::size_t>(state);
    if (!item.connectableData || index >= kUrls.size()) {
        return item.url;
    }
    return ((*item.connectableData).*kUrls[index]).value_or(item.url);
}

void GameFieldObjectConnectable::SetState(ConnectionState state) {
    _currentState = state;
    _gameFieldObject->setCustomAssetURL(UrlFor(*_item, state));
}

bool GameFieldObjectConnectable::isConnectableTo(const GameFieldObjectPtr& obj) const {
    // Siblings are asked of this piece's item, which must have connectable data.
    return obj && obj->isConnectable() &&
           (obj->libraryItem() == _item || _item->connectableData->isSibling(obj->libraryItem()->id));
}

void GameFieldObjectConnectable::updateObjectsAround(bool recursive) {
    SetState(ShapeFor(nw != nullptr, ne != nullptr, se != nullptr, sw != nullptr));
    // Neighbours are called without `recursive`, or two linked pieces would call each other
    // without end.
    for (const auto& neighbour : {nw, ne, se, sw}) {
        if (recursive && neighbour) {
            neighbour->updateObjectsAround(false);
        }
    }
}

} // namespace brumvale
