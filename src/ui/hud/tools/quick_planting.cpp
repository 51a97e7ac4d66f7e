/*
 * Decides whether a dragged crop can be sown at a cell, and sows it. SowAt and SowDroppedAt choose
 * between an existing bed and a place beside one; SowBed and SowBeside then ask MayHave before
 * BuyAndPlace puts a new object on the field. Nothing means that this cell offers no place, while
 * Refused stops the whole gesture, so the order of the checks matters.
 */
#include "ui/hud/tools/quick_planting.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/grow_data.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/geometry/direction.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "ui/facade/user_interface.h"

namespace brumvale::QuickPlanting {
namespace {

constexpr std::string_view kTutorialCrop = "wheat";
constexpr double kTutorialGrowSeconds = 10;

bool InTutorial() {
    return std::ranges::any_of(MissionManager::Current().missionStarted(),
                               [](const MissionPtr& mission) { return mission->tutorial; });
}

GameFieldObjectPtr MakeCrop(const LibraryItemPtr& crop, Cell corner) {
    auto object = std::make_shared<GameFieldObject>(crop);
    object->SetPositionIso(corner.x, corner.y);
    // Only this crop grows faster, and only while a started mission is marked as tutorial; others
    // keep their own time.
    if (crop->id == kTutorialCrop && InTutorial()) {
        object->growData()->growTime = kTutorialGrowSeconds;
    }
    return object;
}

bool MayHave(const LibraryItemPtr& crop, bool sayPrice) {
    GameController& game = GameController::Current();
    return game.checkCanBuy(crop, sayPrice, false) && game.checkModifiers(crop, false, true, false);
}

Outcome BuyAndPlace(const GameFieldObjectPtr& object) {
    GameController& game = GameController::Current();
    // The result is not used: both callers have already had a yes from MayHave.
    game.checkCanBuy(object->libraryItem(), false, true);
    object->generateObjectId();
    game.field().addObject(object);
    game.field().sort(true);
    game.onPlaceObject(object, true);
    game.onFieldObjectAdded(object);
    game.TakeResources(object);
    return Outcome::Sown;
}

Outcome SowBed(const LibraryItemPtr& crop, const GameFieldObject& bed) {
    UserInterface::Instance().ShowPlantHelperArrow(nullptr);
    // Unlike SowBeside, this does not ask canPlaceObject, as the crop goes onto the corner of a
    // bed that is already there.
    return MayHave(crop, true) ? BuyAndPlace(MakeCrop(crop, bed.cell())) : Outcome::Refused;
}

Outcome SowBeside(const LibraryItemPtr& crop, Cell cell) {
    GameField& field = GameController::Current().field();
    const GameFieldObjectPtr neighbour = field.FindNeighbourCellPlant({cell.x, cell.y, 0});
    if (!neighbour) {
        return Outcome::Nothing;
    }
    const CellRect bed = neighbour->footprint();
    const Cell step = Direction::getCoordsByDirection(Direction::getDirection(bed.corner, bed.size, cell));
    // The neighbour's corner is moved by its whole size in the direction of the cell. For a 3 by 3
    // bed at (10, 10), cell (14, 11) and step (1, 0), the place starts at (13, 10), and a 3 by 3
    // crop there covers the cell.
    const CellRect place{bed.corner + Cell{step.x * bed.size.x, step.y * bed.size.y},
                         {crop->fieldData->sizeX, crop->fieldData->sizeY}};
    if (!place.Contains(cell)) {
        return Outcome::Nothing;
    }
    // Asked only once the cell is known to lie in the place, since Refused would end the gesture
    // over a cell that is merely too far off.
    if (!MayHave(crop, false)) {
        return Outcome::Refused;
    }
    const GameFieldObjectPtr object = MakeCrop(crop, place.corner);
    return field.canPlaceObject(object, true) ? BuyAndPlace(object) : Outcome::Nothing;
}

} // namespace

LibraryItemList GetItemsFromLibrary(std::string_view tab) {
    const int level = GameController::Current().playerSelf().level;
    LibraryItemList crops;
    for (const LibraryItemPtr& item : Library::instance().items()) {
        // Position 0 means that the item is not in this tab. An item whose minimum level equals
        // the player's is included.
        if (item->shopData && !item->shopData->hidden() && item->shopData->minLevel <= level &&
            item->shopData->positionInsideTab(tab) != 0 && item->growData &&
            item->growData->plantType != VantrelGlobals::TYPE_PLANT_TREE) {
            crops.push_back(item);
        }
    }
    return crops;
}

Outcome SowAt(const LibraryItemPtr& crop, Cell cell, bool extend) {
    const GameController& game = GameController::Current();
    const GameFieldObjectPtr bed = game.PlantBedCursor.lock();
    // If the tapped bed is gone, or the cell belongs to something else, only `extend` can still
    // lead to sowing.
    if (bed && game.field().Mask().GetObjectAt(cell) == bed) {
        return SowBed(crop, *bed);
    }
    return extend ? SowBeside(crop, cell) : Outcome::Nothing;
}

Outcome SowDroppedAt(const LibraryItemPtr& crop, Cell cell) {
    const GameFieldObjectPtr bed = GameController::Current().field().Mask().GetObjectAt(cell);
    // The cell may hold nothing, and a bed with a crop on it is no longer kDirt there; both give
    // Nothing.
    return bed && bed->libraryItem()->id == FieldItems::kDirt ? SowBed(crop, *bed) : Outcome::Nothing;
}

} // namespace brumvale::QuickPlanting
