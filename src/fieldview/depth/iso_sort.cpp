/*
 * Turns the field's objects into footprints for DrawOrder and hands the resulting order to the
 * object container. Flat objects skip the sort and are appended after the standing ones.
 */
#include "fieldview/depth/iso_sort.h"

#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/depth/draw_order.h"

namespace brumvale {

void IsoSort::render() const {
    std::vector<IsoObjectComparable> records;
    std::vector<DisplayObject*> standing;
    std::vector<DisplayObject*> flat;
    for (const GameFieldObjectPtr& obj : _field.getAllObjects()) {
        if (GameFieldMask::GetObjectLayer(*obj) != GameFieldLayer::Default) {
            flat.push_back(obj.get());
            continue;
        }
        const auto [corner, size] = obj->footprint();
        // Both lists grow together, so an index from the sort also finds the object. A corner (3,
        // 4) with size (2, 1) gives right 5 and front 5.
        records.push_back({corner.x, corner.y, corner.x + size.x, corner.y + size.y, obj->isRoad()});
        standing.push_back(obj.get());
    }

    std::vector<DisplayObject*> order;
    for (const int index : _kept.Update(records)) {
        order.push_back(standing[index]);
    }
    order.insert(order.end(), flat.begin(), flat.end());

    FSprite& container = *_field.containerObjects();
    // Objects outside the container still take part in the sort and are dropped only here.
    std::erase_if(order, [&](const DisplayObject* obj) { return !container.contains(obj); });
    container.setChildOrder(order);
}

} // namespace brumvale
