/*
 * Creates an object from a catalogue item, puts it on the field and reports it to the controller,
 * for the steps that lay out fixed parts of the map.
 */
#include "server/launch/field_step.h"

#include "content/catalogue/library.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller_interface.h"

namespace brumvale {

GameFieldObjectPtr FieldStep::addFieldObject(std::string_view itemId, Cell cell, Place place) {
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    if (!item || !item->fieldData) {
        return nullptr;
    }
    // Forced skips this test. The test asks about the Default layer alone, not about objects on
    // other layers.
    if (place == Place::IfFree && !_field.Mask().IsEmpty(cell.x, cell.y, item->fieldData->sizeX,
                                                         item->fieldData->sizeY, GameFieldLayer::Default)) {
        OnCellsTaken();
        return nullptr;
    }
    auto object = std::make_shared<GameFieldObject>(item);
    object->setCell(cell);
    // The building gets its state before addObject, so the field and the controller receive it
    // already finished.
    if (const auto& building = object->buildingData()) {
        building->setState(BuildingState::BUILDED);
        building->updateVisualState();
    }
    _field.addObject(object);
    _controller.onFieldObjectAdded(object);
    if (const auto& growth = object->growData()) {
        growth->seedTime = UnixNow();
    }
    return object;
}

} // namespace brumvale
