/*
 * Keeps at most one field object in the player's hand, made from a catalogue item or lifted off
 * the field, until it is let go, sent home or refused a place. Taking an object hangs it in the
 * view port's temporary container and conceals the field; each move then snaps it to the grid and
 * tints it by whether it fits. CancelBuildMode picks the way out by build mode, and releasing goes
 * through LetGoOfObjectInHand, which empties the hand and its flag. Code that still needs the
 * object or its item afterwards therefore copies it first. The last methods explain to the player
 * why an object found no place.
 */
#include "content/catalogue/field_data.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/object/game_field_object_motion.h"
#include "field/roads/road_data.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/daylight/object_concealer.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/collections_utils.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/roads/road_builder.h"
#include "server/session/vantrel.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"

#include <algorithm>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;
using Tags = TagCheckers;
using Texts = VantrelTexts;

// How long an object takes to slide back to its old cell in returnAndReleaseObjectInHand.
constexpr float kReturnSeconds = 0.4f;

/// Unlike NpcSays, it waits until no other window is open.
void QueueMessage(std::string_view npc, const std::string& text) {
    VantrelGUI::instance().openMessageWindow({}, text, std::string(npc));
}

// The road check stands outside the chain below it, so a road that also has building data gets
// both treatments. Setting a state does not redraw by itself here, hence the updateVisualState
// after each.
void ShowAsNotPlaced(GameFieldObject& object) {
    if (object.isRoad()) {
        object.setAlpha(0);
    }
    if (const auto building = object.buildingData()) {
        building->setState(BuildingState::NOT_PLACED);
        building->updateVisualState();
    } else if (const auto plant = object.growData()) {
        plant->setState(Globals::STATE_PLANT_NOT_PLACED);
        plant->updateVisualState();
    }
}

// Only objects on these three ground layers can carry others; for the rest the answer is false
// without asking the mask. The mask is asked about the whole footprint, not just the object's own
// cell.
bool CarriesSomething(const GameFieldObject& object, const GameField& field) {
    using enum GameFieldLayer;
    const GameFieldLayer layer = object.libraryItem()->fieldData->Layer;
    return (layer == Surface || layer == TaggedSurface || layer == Trail) &&
           !field.Mask().IsEmptyAboveLayer(object.isoX(), object.isoY(), object.isoSizeX(), object.isoSizeY(),
                                           layer, true);
}

/// Its harvest would finish in the hand, and leave an object there that the server has removed.
bool IsBeingHarvested(const GameFieldObject& object) {
    return object.growData() && object.growData()->state() == Globals::STATE_HARVESTING;
}

// Asked before anything is changed, so a refusal leaves hand and field as they were. The system
// test goes by position alone, so whatever stands in that strip is refused whatever its type.
bool CanBeLifted(const GameFieldObject& object, const GameField& field) {
    const auto& road = object.roadData();
    return !(road && (road->isContainVehicle() || road->canNotDelete())) &&
           !CarriesSomething(object, field) && !GameController::isSystemObject(object) &&
           !object.libraryItem()->carData && !IsBeingHarvested(object);
}

/// What to say when there is no place for an item with these tags; null for tags that name no open area.
const std::string* NoPlaceText(const std::vector<std::string>& tags) {
    // The first that matches counts.
    const std::pair<const char*, const std::string*> texts[] = {
        {Tags::TAG_CIRCUS, &Texts::TXT_NO_PLACE_OBJECT_TAG_CIRCUS},
        {Tags::TAG_UNIVERSITY, &Texts::TXT_NO_PLACE_OBJECT_TAG_UNIVERSITY},
        {Tags::TAG_CITYPARK, &Texts::TXT_NO_PLACE_OBJECT_TAG_CITYPARK},
        {Tags::TAG_HELIPAD, &Texts::TXT_NO_PLACE_OBJECT_TAG_HELIPAD},
        {Tags::TAG_WATER, &Texts::TXT_NO_PLACE_OBJECT_TAG_WATER},
        {Tags::TAG_ISLAND, &Texts::TXT_NO_PLACE_OBJECT_TAG_ISLAND}};
    // An item tagged with both TAG_WATER and TAG_CIRCUS gets the circus text, because that row
    // comes first. The result points to a static text and not into this local table, so it
    // outlives the call.
    for (const auto& [tag, text] : texts) {
        if (CollectionsUtils::Contains(tags, tag)) {
            return text;
        }
    }
    // These coast tags share one text. TAG_COAST_D and TAG_COAST_E are left out on purpose of the
    // lookup: HasMessageAboutTags handles them after this function has returned null.
    for (const char* tag : {Tags::TAG_BIG_BEACH, Tags::TAG_COAST, Tags::TAG_COAST_A, Tags::TAG_COAST_B,
                            Tags::TAG_COAST_C, Tags::TAG_PORT_A, Tags::TAG_PORT_B, Tags::TAG_PORT_C}) {
        if (CollectionsUtils::Contains(tags, tag)) {
            return &Texts::TXT_NO_PLACE_OBJECT_TAG_COAST;
        }
    }
    return nullptr;
}

/// Why the last object was refused for its tags; empty when there is nothing to say.
std::string WrongTagText(const TagCheckers& areas) {
    // Two results concern tags: the area is reserved, or the object needs a tagged area. The flag
    // then picks between the two texts of each tag, and other results give an empty string.
    const bool areaIsReserved = areas.lastCanPlaceResult() == Tags::TAG_CAN_PLACE_TAGGED_SECTOR;
    if (!areaIsReserved && areas.lastCanPlaceResult() != Tags::TAG_CAN_PLACE_OBJECT_WITH_TAG) {
        return {};
    }
    if (areas.lastCanPlaceTag() == Tags::TAG_UNIVERSITY) {
        return areaIsReserved ? Texts::TXT_TAGGED_UNIVERSITY_SECTOR : Texts::TXT_TAGGED_UNIVERSITY_OBJECT;
    }
    if (areas.lastCanPlaceTag() == Tags::TAG_CITYPARK) {
        return areaIsReserved ? Texts::TXT_TAGGED_CITY_PARK_SECTOR : Texts::TXT_TAGGED_CITY_PARK_OBJECT;
    }
    return {};
}

} // namespace

void GameController::takeObjectInHand(const LibraryItemPtr& item, std::optional<std::string> flag) {
    if (_gameMode != Globals::MODE_BUILD && _gameMode != Globals::MODE_QUICKPLANT) {
        engine::LogError("takeObjectInHand works only in MODE_BUY or MODE_PLACE_FROM_INVENTORY!");
        return;
    }
    engine::LogInfo("TakeObjectInHand");
    // Made first: the item may belong to the object that is let go.
    const auto object = std::make_shared<GameFieldObject>(item);
    // The field is concealed again below, which costs nothing for what is concealed already.
    LetGoOfObjectInHand();
    // Hand and flag are filled only after the old object is let go, since that step clears both.
    _objectInHand = object;
    _objectInHandFlag = std::move(flag);
    ShowAsNotPlaced(*object);
    object->setInHand(true);
    object->setAnimationEnabled(_field->animationEnabled());
    UpdateObjectInHandVisualState();
    _viewPort->tempContainer()->addChild(object);
    // In road mode the held object is invisible, so it gets no arrows either.
    object->ShowInHandArrows(_buildMode != Globals::BUILD_MODE_ROAD);
    ConcealAllObjects();
}

bool GameController::takeObjectInHandFromField(GameFieldObjectPtr object) {
    engine::LogInfo("TakeObjectInHandFromField");
    if (cityParkLock) {
        QueueMessage(NPC::SECRETARY, Texts::TXT_CITY_PARK_LOCKED);
        return false;
    }
    if (!CanBeLifted(*object, *_field)) {
        AudioManager::PlayWrongAction();
        return false;
    }
    _objectInHand = object;
    // The way home for returnAndReleaseObjectInHand. It has to be noted now, because
    // UpdatePositionObjectInHand overwrites the object's own position with every move.
    _objectInHandPosition = {object->isoX(), object->isoY(), object->isoZ()};
    object->setInHand(true);
    object->ShowInHandArrows(true);
    // The object leaves the field and its registries before UpdateObjectInHandVisualState asks
    // whether it fits there.
    _field->removeObject(object);
    onFieldObjectRemoved(object, false);
    _viewPort->tempContainer()->addChild(object);
    // Set before the visual update, which reads the build mode. It is also what makes
    // CancelBuildMode carry the object home instead of just dropping it.
    setBuildMode(Globals::BUILD_MODE_FIELD);
    UpdateObjectInHandVisualState();
    if (_gameMode == Globals::MODE_BUILD) {
        Vantrel::updateBottomBuildingPanel();
        UserInterface::Instance().GetHomeHud().OnObjectInHandPositionUpdated(_objectInHand);
    }
    ConcealAllObjects();
    return true;
}

void GameController::UpdatePositionObjectInHand(engine::Vec3 isoPosition) {
    if (!_objectInHand) {
        return;
    }
    // While an arrow blocks the move, the object stays on its cell and only its tint is refreshed.
    // Drawing roads is exempt.
    if (BlockedByArrow() && _buildMode != Globals::BUILD_MODE_ROAD) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
        UpdateObjectInHandVisualState();
        return;
    }
    const LibraryItemFieldData& data = *_objectInHand->libraryItem()->fieldData;
    // The snapping step comes from the item, so different items can move over the field in
    // different strides.
    const Cell cell = IsoMath::SnapTo(isoPosition, data.snapX, data.snapY);
    _objectInHand->SetPositionIso(cell.x, cell.y);
    UpdateObjectInHandVisualState();
    // Whether a building touches a road depends on its cell, so this is asked again after the
    // move.
    if (_objectInHand->buildingData()) {
        _field->checkBuildingForRoads(_objectInHand);
    }
    UserInterface::Instance().GetHomeHud().OnObjectInHandPositionUpdated(_objectInHand);
}

void GameController::UpdateObjectInHandVisualState() {
    if (!_objectInHand) {
        return;
    }
    if (_buildMode == Globals::BUILD_MODE_ROAD) {
        _objectInHand->setAlpha(0);
        return;
    }
    // One success out of two tries is enough. In BUILD_MODE_FIELD the second argument is false,
    // then true; in BUILD_MODE_INVENTORY it is true, then false; in other modes it is true both
    // times.
    const bool fits = _field->canPlaceObject(_objectInHand, _buildMode != Globals::BUILD_MODE_FIELD) ||
                      _field->canPlaceObject(_objectInHand, _buildMode != Globals::BUILD_MODE_INVENTORY);
    _objectInHand->setOutline(fits ? DisplayObject::FILTER_GREEN_COLOR : DisplayObject::FILTER_RED_COLOR);
    _objectInHand->setAlpha(fits ? Globals::ALPHA_NORMAL : Globals::ALPHA_BLOCKED);
}

void GameController::UpdateObjectInHandStateIcon() {
    const auto building = _objectInHand ? _objectInHand->buildingData() : nullptr;
    // Only a building last found to lack its road is checked again, and the icon is redrawn after
    // the check so that it shows the new answer.
    if (building && building->roadRequiredButNotExists()) {
        _field->checkBuildingForRoads(_objectInHand);
        building->updateStateIcon();
    }
}

// Passes placeFound back to the caller. After false the hand is empty and the build mode is off,
// so the caller must not go on using the held object.
bool GameController::ShowObjectInHandAtFreePlace(bool placeFound) {
    if (!placeFound) {
        HandlerNoFreeSpaceForNewObject();
        return false;
    }
    UpdateObjectInHandStateIcon();
    UpdateObjectInHandVisualState();
    UserInterface::Instance().GetHomeHud().OnObjectInHandPositionUpdated(_objectInHand);
    return true;
}

void GameController::releaseObjectInHand() {
    // Read before letting go, which sets the pointer to null. Releasing an empty hand thus leaves
    // the concealed objects alone.
    const bool holding = _objectInHand != nullptr;
    LetGoOfObjectInHand();
    if (holding) {
        RevealAllObjects();
    }
}

void GameController::LetGoOfObjectInHand() {
    // This copy keeps the object alive while it is taken from its parent and the member is
    // cleared.
    const GameFieldObjectPtr object = _objectInHand;
    engine::LogInfo("releaseObjectInHand {}", object ? object->name() : "");
    if (!object) {
        return;
    }
    if (object->filter() == DisplayObject::CLEAR_FILTERS) {
        object->killOutline();
    }
    // The object may go back on the field, so the tint and transparency it had in the hand must
    // not stay on it. In road mode they are left as they are.
    if (_buildMode != Globals::BUILD_MODE_ROAD) {
        object->setAlpha(Globals::ALPHA_NORMAL);
        object->setHideProgress(0);
        object->setFilter(DisplayObject::CLEAR_FILTERS);
    }
    object->setInHand(false);
    object->ShowInHandArrows(false);
    // A road that has just been drawn is on the field already, and stays there.
    if (object->parent() == _viewPort->tempContainer().get()) {
        object->removeFromParent();
    }
    _objectInHand = nullptr;
    _objectInHandFlag.reset();
}

void GameController::returnAndReleaseObjectInHand() {
    const GameFieldObjectPtr object = _objectInHand;
    if (!object) {
        return;
    }
    // Where the object is drawn now, taken before its cell changes, as the starting point of the
    // slide.
    const engine::Vec3 shownAt = IsoMath::ToWorldInverted(object->cell());
    object->setCell({_objectInHandPosition.x, _objectInHandPosition.y});
    object->setIsoZ(_objectInHandPosition.z);
    // The hand is emptied before the object joins the field, so it has left the temporary
    // container by then. From here on only the local pointer leads to it.
    releaseObjectInHand();
    _field->addObject(object);

    // The cell is already the home cell, and only the drawn position goes back to where the player
    // left it. The action then moves the picture home, while the field counts the object as being
    // there from the start.
    object->setX(shownAt.x);
    object->setY(shownAt.y);
    const Point home = IsoMath::ToPoint3D(IsoMath::ToWorldInverted(object->cell()));
    ActionManager::instance().startAction(
        std::make_shared<GameFieldObjectMoveAction>(object, home, kReturnSeconds));

    _field->sort();
    onPlaceOldObject(object);
    onFieldObjectAddedImpl(object, false, true);
    tmpObject = object;
}

void GameController::CancelBuildMode() {
    if (!_objectInHand) {
        return;
    }
    switch (_buildMode) {
    case Globals::BUILD_MODE_FIELD:
        // This already empties the hand, so DropObjectInHand below finds nothing to release and
        // just switches the game mode back to MODE_USE.
        returnAndReleaseObjectInHand();
        break;
    case Globals::BUILD_MODE_SHOP:
        if (isSerialPurchaseActive(_objectInHand->libraryItem())) {
            _field->RefreshSerialPoints();
        }
        break;
    case Globals::BUILD_MODE_ROAD:
        // The server knows nothing of unpaid roads: none may outlast the road mode.
        Game::Facade::GetRoadBuilder()->CancelBuild();
        break;
    case Globals::BUILD_MODE_INVENTORY:
        break;
    default:
        engine::LogError("Build mode off!!!");
        setBuildMode(Globals::BUILD_MODE_NONE);
        return;
    }
    DropObjectInHand();
    setBuildMode(Globals::BUILD_MODE_NONE);
}

void GameController::DropObjectInHand() {
    releaseObjectInHand();
    setGameMode(Globals::MODE_USE);
}

void GameController::HandlerNoFreeSpaceForNewObject() {
    // The item is read before the drop clears the hand. With an empty hand it stays null, and the
    // general message is shown.
    const LibraryItemPtr item = _objectInHand ? _objectInHand->libraryItem() : nullptr;
    DropObjectInHand();
    setBuildMode(Globals::BUILD_MODE_NONE);
    Vantrel::updateBottomBuildingPanel();
    AudioManager::PlayWrongAction();
    // HasMessageAboutTags shows its message itself, so the offer to buy land appears only when the
    // tags gave nothing to say.
    if (!item || !HasMessageAboutTags(item->fieldData->Tags)) {
        NpcSays(NPC::SECRETARY, Texts::TXT_NO_PLACE_ON_FIELD_BUY_EXTENSION,
                {this, [this] { showOnClosestAvailableForBuyingSectorFrom(engine::Vec3(0.0f)); }});
    }
}

bool GameController::HasMessageAboutTags(const std::vector<std::string>& tags) {
    // General areas go first: an item with TAG_COAST and TAG_COAST_D gets the plain coast text,
    // and no sector is looked for.
    if (const std::string* text = NoPlaceText(tags)) {
        NpcSays(NPC::FOREMAN, *text);
        return true;
    }
    for (const char* tag : {Tags::TAG_COAST_D, Tags::TAG_COAST_E, Tags::TAG_ISLAND_A, Tags::TAG_ISLAND_B}) {
        if (CollectionsUtils::Contains(tags, tag)) {
            ShowMessageFindExtensionForTag(tag);
            return true;
        }
    }
    return false;
}

void GameController::ShowMessageFindExtensionForTag(std::string_view tag) {
    // Stays empty when the tag has no area or all its sectors are bought; the message is shown all
    // the same.
    engine::Callback onClose;
    if (const TagChecker* area = _field->taggedSectors().getSectorByTag(tag)) {
        for (const Cell sector : area->GetExtensionsWithTag()) {
            // Turns a sector index into its first cell: sector (2, 3) starts at twice SectorSize
            // in x and three times in y. The callback copies this value, as the loop variable is
            // gone by the time the window closes.
            const Cell corner = sector * IsoMath::SectorSize;
            if (!_field->isSectorBuyed(corner.x, corner.y)) {
                onClose = {this, [this, corner] { PointAtSector(corner); }};
                break;
            }
        }
    }
    NpcSays(NPC::FOREMAN, Texts::TXT_NO_PLACE_OBJECT_TAG_ISLAND_COAST, onClose);
}

void GameController::showMessageAboutCantPlaceObject() {
    // Relies on what the field remembers of its last placement test, so call this right after the
    // refusal, before another test replaces the answer.
    switch (_field->lastCanPlaceResult()) {
    case GameField::CAN_PLACE_WRONG_TAG:
        if (const std::string text = WrongTagText(_field->taggedSectors()); !text.empty()) {
            NpcSays(NPC::MAYOR, text);
        }
        break;
    case GameField::CAN_PLACE_FIELD_OCCUPIED:
        QueueMessage(NPC::MAYOR, Texts::TXT_CANT_PLACE_OBJECT);
        break;
    case GameField::CAN_PLACE_NO_EXTENSION:
        QueueMessage(NPC::MAYOR, Texts::TXT_CANT_PLACE_OBJECT_EXT);
        break;
    default:
        break;
    }
}

void GameController::ConcealAllObjects() {
    // A lifted object has already left the field by now, so the one in the hand is not in this
    // list.
    Game::Facade::GetObjectConcealer()->ConcealObjects(_field->getAllObjects());
}

void GameController::RevealAllObjects() {
    Game::Facade::GetObjectConcealer()->RevealAll();
}

} // namespace brumvale
