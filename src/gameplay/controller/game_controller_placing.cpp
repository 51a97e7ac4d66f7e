/*
 * Puts the object in hand on the field by one of three routes: a purchase, a placing from the
 * inventory, or the end of a move. The first two check the town's limits and then share
 * PutNewObjectOnField, which gives the object an id, sets its first state, reports it and
 * registers it. A move skips all that, since the object keeps its id and its hold on the town's
 * resources. Each route lets go of _objectInHand before the object joins the field, and a purchase
 * may then take the next of a series in hand.
 */
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/inventory_item.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "missions/field/field_missions.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

constexpr std::string_view kTutorialCrop = "wheat";
constexpr double kTutorialGrowSeconds = 10.0;

// An item without shop data is not sold in series.
bool IsSoldInSeries(const LibraryItem& item) {
    return item.shopData && item.shopData->serialPurchase;
}

// Placing is forbidden only when an arrow blocks input and points neither at a place on the field
// nor at the confirm button. Without a blocking arrow the target does not matter.
bool DoesArrowForbidPlacing() {
    const VantrelGUI& gui = VantrelGUI::instance();
    return BlockedByArrow() && !gui.tutorialArrow().IsTargetCorrect(TargetTypeEnum::PlaceForObjectOnField,
                                                                    TargetTypeEnum::BuildConfimButton);
}

// Applies to the one tutorial crop, and only while at least one started mission is a tutorial. It
// changes the growth data of this object, so other fields of the same crop keep their time.
void ShortenTutorialCrop(const GameFieldObject& object) {
    if (object.libraryItem()->id == kTutorialCrop && object.growData() &&
        std::ranges::any_of(MissionManager::Current().missionStarted(), &Mission::tutorial)) {
        object.growData()->growTime = kTutorialGrowSeconds;
    }
}

// Crops are tested first, then roads. A building is neither, so it gets the ordinary placing sound
// and the sound of building work on top of it.
void PlayPlacingSound(const GameFieldObject& object) {
    if (object.growData()) {
        AudioManager::PlayPlaceCrops();
    } else if (object.isRoad()) {
        AudioManager::PlayPlaceRoad();
    } else {
        AudioManager::PlayPlaceObject();
        if (object.buildingData()) {
            AudioManager::PlayStartBuild();
        }
    }
}

} // namespace

// Buys the object in hand and places it. All checks come before the hand is emptied, so a refused
// purchase leaves the field untouched; depending on the reason, the object stays in hand or is
// dropped.
void GameController::placeObjectInHandOnField() {
    const GameFieldObjectPtr object = _objectInHand;
    if (!object) {
        return;
    }
    const LibraryItemPtr item = object->libraryItem();
    if (!_field->canPlaceObject(object, _gameMode == Globals::MODE_BUILD)) {
        // While an arrow blocks input, a bad spot is ignored silently. Otherwise an item sold in
        // series is dropped, which gives the player a way out of the series; a single item stays
        // in hand for another try.
        if (!BlockedByArrow()) {
            engine::LogWarning("Can't place intersecting objects.");
            if (IsSoldInSeries(*item)) {
                DropObjectInHand();
            }
        }
        return;
    }
    if (DoesArrowForbidPlacing()) {
        return;
    }
    if (!CheckTownTakesPurchase(item)) {
        DropObjectInHand();
        return;
    }
    // The price may have risen since the shop was left, as when a discount has ended.
    if (!checkCanBuy(item, false, true)) {
        DropObjectInHand();
        AudioManager::PlayWrongAction();
        return;
    }
    // When the next of a series is taken in hand, the field stays concealed rather than being revealed and
    // concealed again, which on a full farm costs a frame.
    LetGoOfObjectInHand();
    // Has to come before the crop is put on the field, because PutNewObjectOnField reports it and
    // registers it with GrowManager, and both should find the shortened time.
    ShortenTutorialCrop(*object);

    const MissionManager& missions = MissionManager::Current();
    // Read before placing, because placing the object can itself satisfy the mission and change
    // the answer.
    const bool wantedBefore = missions.serialPurchaseHelper(item);
    PutNewObjectOnField(object, true);
    // A series goes on while the missions still want the item. An item sold in series also goes on
    // if no mission wanted it beforehand, but stops once a mission's need is met: wanted before
    // and not after gives false, so the player is not left buying more than was asked for.
    const bool goesOn = missions.serialPurchaseHelper(item) || (IsSoldInSeries(*item) && !wantedBefore);
    if (goesOn && checkCanBuy(item, false, false)) {
        takeObjectInHand(item);
    } else {
        setGameMode(Globals::MODE_USE);
    }
    // The hand is still empty when the series has ended or when takeObjectInHand took nothing; in
    // both cases the field must be shown again.
    if (!_objectInHand) {
        RevealAllObjects();
    }
    TutorialManager::instance().abortCurrentTutorialEvents();
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

// Places an object the player already owns, so there is no price check and no series. It works
// only in build mode, and returns with the object still in hand if the spot is bad or an arrow
// blocks input.
void GameController::placeObjectInHandOnFieldFromInventory() {
    const GameFieldObjectPtr object = _objectInHand;
    if (!object || _gameMode != Globals::MODE_BUILD || !_field->canPlaceObject(object, false) ||
        BlockedByArrow()) {
        return;
    }
    const LibraryItemPtr item = object->libraryItem();
    // The order matters to the player: the limit is examined, and its error window opened, only if
    // the modifiers check has passed.
    if (!checkModifiers(item, false, true, false) || !CheckLimit(canPlaceObjectOnField(item->id, 1))) {
        DropObjectInHand();
        return;
    }
    const std::optional<std::string> flag = _objectInHandFlag;
    // Objects with a flag are stocked apart from plain ones: an item "a" with flag "b" is counted
    // under "a:b". The same key serves the check and the withdrawal, so the count taken down is
    // the one that was tested.
    const std::string inventoryId = flag ? item->id + ':' + *flag : item->id;
    if (getResourceValue(inventoryId) < 1) {
        return;
    }
    modifyResourceValue(inventoryId, -1);
    releaseObjectInHand();
    PutNewObjectOnField(object, false, flag);
    setGameMode(Globals::MODE_USE);
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

// Uses the lower steps directly instead of PutNewObjectOnField, which would give the object a new
// id and a fresh state. Resources are not taken again, hence the false passed to
// onFieldObjectAddedImpl.
void GameController::placeObjectInHandOnFieldAfterMove() {
    const GameFieldObjectPtr object = _objectInHand;
    if (!object || !_field->canPlaceObject(object, false)) {
        return;
    }
    releaseObjectInHand();
    _field->addObject(object);
    _field->sort();
    onPlaceOldObject(object);
    onFieldObjectAddedImpl(object, false, true);
    onFinishObjectMove(object);
}

bool GameController::CheckTownTakesPurchase(const LibraryItemPtr& item) {
    if (!checkModifiers(item, false, true, false)) {
        engine::LogWarning("Modifiers check failed, leaving buy_mode");
        return false;
    }
    return CheckLimit(canBuyMoreObjects(item->id, 1));
}

// Hands the answer back unchanged so that it can stand inside a condition; the sound and the
// window come only with a refusal.
bool GameController::CheckLimit(bool withinLimit) {
    if (!withinLimit) {
        AudioManager::PlayWrongAction();
        VantrelGUI::instance().openErrorMessageWindow(VantrelTexts::TXT_LIMIT_BUIULDINGS_OF_ONE_TYPE,
                                                      "ERROR");
    }
    return withinLimit;
}

// The id must exist before the object is reported, and onPlaceObject must set the state before
// registration. RegisterPlant then finds a growing plant, and RegisterBuilding sees whether the
// building is new or already open.
void GameController::PutNewObjectOnField(const GameFieldObjectPtr& object, bool buy,
                                         const std::optional<std::string>& flag) {
    object->generateObjectId();
    _field->addObject(object);
    _field->sort();
    onPlaceObject(object, buy, flag);
    onFieldObjectAddedImpl(object, true, true);
}

void GameController::onPlaceObject(const GameFieldObjectPtr& object, bool buy,
                                   const std::optional<std::string>& flag) {
    const std::uint32_t now = UnixNow();
    if (const auto plant = object->growData()) {
        plant->seedTime = now;
        plant->setState(Globals::STATE_PLANT_GROWING);
        plant->updateVisualState();
    }
    if (const auto building = object->buildingData()) {
        // Only a building from the inventory can carry this flag here, as a purchase passes none.
        // It opens at once, while every other building starts as new.
        const bool finished = flag && *flag == InventoryItem::kFinishedFlag;
        building->buildingTime = now;
        building->setState(finished ? BuildingState::OPENED : BuildingState::NEW);
    }
    ReportNewObject(buy ? Packet::METHOD_BUY_FIELD_OBJECT : Packet::METHOD_PLACE_FIELD_OBJECT, *object);
    PlayPlacingSound(*object);
    MissionManager::Current().onPlaceObjectAction(object);
    if (object->buildingData()) {
        FieldMissions::OnBuildingPlaced();
    }
}

// Sends one layout for bought and for stocked objects; only the method name tells them apart. The
// parameters are serialized at this moment, so the states set in onPlaceObject are already in
// them.
void GameController::ReportNewObject(std::string_view method, const GameFieldObject& object) {
    Report(method, {{Packet::FIELD_OTYPE, object.libraryItem()->id},
                    {Packet::FIELD_OID, object.objectId()},
                    {Packet::FIELD_X, object.isoX()},
                    {Packet::FIELD_Y, object.isoY()},
                    {Packet::FIELD_ADDITIONAL_PARAMS, object.serializeParams()},
                    Optime()});
}

void GameController::onPlaceOldObject(const GameFieldObjectPtr&) {
    AudioManager::PlayPlaceObject();
}

// A moved object is known by the id it already has, so its type and parameters are not sent again.
void GameController::onFinishObjectMove(const GameFieldObjectPtr& object) {
    Report(Packet::METHOD_MOVE, {{Packet::FIELD_OID, object->objectId()},
                                 {Packet::FIELD_X, object->isoX()},
                                 {Packet::FIELD_Y, object->isoY()}});
}

} // namespace brumvale
