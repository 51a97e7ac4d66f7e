/*
 * Completes the field once, then checks its buildings over several frames. Start lays the roads,
 * then the roadside pieces and the trails, sorts the field and takes its list of objects. Update
 * walks that list with _checkIdx, which keeps its place between frames, and finishes the action at
 * the end of the list.
 */
#include "server/launch/action_fill_default_field.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller_interface.h"
#include "server/launch/roadside.h"
#include "transport/transport_manager.h"

namespace brumvale {
namespace {

/// The two pieces that lead off the main road.
constexpr Cell kCrossings[] = {{-2, 8}, {-8, 8}};
constexpr int kRoadsideEndY = 32;
/// The best first.
constexpr const char* kIslandCertificates[] = {"item_island_certificate_3", "item_island_certificate_2"};

} // namespace

void ActionFillDefaultField::Start() {
    LayMainRoad();
    generateRoadWall(TransportManager::MAIN_ROAD_DIR_2_Y, kRoadsideEndY);
    Game::Facade::GetGameGround()->InitializeForestTrails(_field);
    _field.sort();
    // Taken after the laying and sorting, so the list that Update walks includes what was added
    // above.
    _objects = _field.children();
    if (VantrelGlobals::ISLAND_ENABLED) {
        UnlockIsland();
    }
}

// Place::IfFree is used for each road piece, whereas the roadside pieces are placed with
// Place::Forced.
void ActionFillDefaultField::LayMainRoad() {
    for (int y = TransportManager::MAIN_ROAD_DIR_2_Y; y <= TransportManager::MAIN_ROAD_DIR_1_Y;
         y += FieldItems::kPieceSize) {
        addFieldObject(FieldItems::kRoad, {VantrelGlobals::MAIN_ROAD_2_CELL_X, y}, Place::IfFree);
        addFieldObject(FieldItems::kRoad, {VantrelGlobals::MAIN_ROAD_1_CELL_X, y}, Place::IfFree);
    }
    for (const Cell crossing : kCrossings) {
        addFieldObject(FieldItems::kRoad, crossing, Place::IfFree);
    }
}

void ActionFillDefaultField::OnCellsTaken() {
    engine::LogError("default_object_add_error");
}

void ActionFillDefaultField::generateRoadWall(int fromY, int toY) {
    // Registered first, because the pieces added below refer to these items by id.
    RegisterRoadsideItems(Library::instance());
    for (const RoadsidePiece& piece : RoadsidePieces(fromY, toY)) {
        addFieldObject(piece.itemId, piece.cell, Place::Forced);
    }
}

void ActionFillDefaultField::UnlockIsland() {
    for (const char* certificate : kIslandCertificates) {
        // Stops at the first certificate held, so a player with both has only the first in the
        // list tried.
        if (_controller.getResourceValue(certificate) > 0) {
            _field.TryToUnlockIsland(certificate);
            return;
        }
    }
}

void ActionFillDefaultField::Update() {
    int checked = 0;
    while (_checkIdx < _objects.size()) {
        const GameFieldObjectPtr& object = _objects[_checkIdx++];
        if (object->buildingData()) {
            _field.checkBuildingForRoads(object);
            // Only buildings count towards the limit. With 25 of them, three updates check 10, 10
            // and 5, and the third finishes. With exactly 20, the third finds none left and
            // finishes.
            if (++checked == NUM_OF_CHECK_BUILDINGS_PER_FRAME) {
                return;
            }
        }
    }
    finishAction();
}

void ActionFillDefaultField::onActionFinish() {
    MoveBarTo(LaunchProgress::kDefaultField);
}

} // namespace brumvale
