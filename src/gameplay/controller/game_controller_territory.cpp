/*
 * Lets the player extend the town's land and keeps track of which special areas are open. The
 * cursor marks a sector that can be bought, a click opens the fitting window, and a confirmed
 * purchase charges the price, uncovers the sector and places a land marker there. Buying an object
 * in the forest uses the same markers for the sectors linked to it. Island and city park
 * certificates open their areas at start-up or when the inventory changes. Positions are mostly
 * cell coordinates of a sector's corner, divided by SectorSize where a sector index is needed.
 */
#include "content/catalogue/field_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/inventory_item.h"
#include "content/rules/economy.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/layout/initial_field_data.h"
#include "field/object/game_field_object.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/effects/buy_sector_cursor.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;
using IsoMath::SectorSize;

/// The corners of the sectors in which nothing may be moved while the city park is locked.
constexpr CellRect kCityParkSectors = CellRect::Between(-48, 40, -24, 64);
// The area that unlockCityPark takes out of the blocked tag.
constexpr CellRect kCityPark = CellRect::Between(-40, 48, -25, 63);

InitialFieldData& Layout() {
    return Game::Facade::GetGameGround()->GetInitialFieldData();
}

bool DoesArrowForbidBuyingLand() {
    const VantrelGUI& gui = VantrelGUI::instance();
    // An arrow that itself points at buying land does not block the purchase it asks for.
    return BlockedByArrow() && gui.tutorialArrow().TargetType() != TargetTypeEnum::BUY_EXTENSION;
}

// Takes the sector's corner in cells, not a sector index.
bool IsForSale(const GameField& field, Cell corner) {
    return !field.isSectorBuyed(corner.x, corner.y) && field.canBuySector(corner.x, corner.y);
}

int PriceOfLand(const Discounts& discounts, int extension, bool inCoins) {
    const int price =
        inCoins ? Globals::GetExtensionPriceInCoins(extension) : Globals::GetExtensionPriceInMoney(extension);
    const DiscountVO* discount = discounts.getDiscount(Globals::RESOURCE_EXTENSION, true);
    // The price in the chosen currency is looked up first and the discount applied to it, so
    // callers charge and report the reduced amount.
    return discount ? rules::DiscountedExtensionPrice(price, discount->value) : price;
}

GameFieldObjectPtr MakeObjectAt(const LibraryItemPtr& item, Cell cell) {
    auto object = std::make_shared<GameFieldObject>(item);
    object->setCell(cell);
    return object;
}

/// Takes away what covers a locked sector, and puts its opened look there if it has one.
void UncoverSector(GameField& field, Cell corner) {
    const GameFieldObjectPtr cover = field.Mask().GetObjectAt(corner, GameFieldLayer::Field);
    if (!cover) {
        return;
    }
    // The reference stays usable after the removal below, because cover still holds the object.
    const std::string& id = cover->libraryItem()->id;
    // Water filler and the new island pieces stay in place even when their sector is bought.
    if (id == "filler_water" || id.starts_with("island_new_")) {
        return;
    }
    field.removeObject(cover);
    // The opened look is found by name: a cover called "forest_1" would be replaced by
    // "forest_1_open" if the library has such an item, and otherwise just vanishes.
    if (const LibraryItemPtr opened = Library::instance().getItemById(id + "_open")) {
        field.addObject(MakeObjectAt(opened, corner), true);
    }
}

/// Returns the marker that makes the sector the player's.
GameFieldObjectPtr OpenSector(GameController& game, Cell corner) {
    // The id is generated before the marker reaches the field, and both callers need it for their
    // reports. Reporting is left to them because a purchase and a sector that comes with an object
    // send different packets.
    auto marker = MakeObjectAt(Library::instance().getItemById(FieldItems::kLand), corner);
    marker->generateObjectId();
    game.field().addObject(marker);
    AudioManager::PlayPlaceObject();
    AudioManager::PlayBuyExtension();
    MissionManager::Current().onPlaceObjectAction(marker);
    game.onFieldObjectAddedImpl(marker, true, true);
    return marker;
}

int NewValueOf(const FEvent& event) {
    // The reference cast throws std::bad_cast for an event of another type, so this is for
    // inventory events only.
    return dynamic_cast<const InventoryEvent&>(event).newValue;
}

} // namespace

void GameController::handlerViewPortSectorUnderCursorChanged(Cell sector) {
    if (!_initialized) {
        return;
    }
    // Refreshed before the early return below, so the park lock follows the cursor in every game
    // mode and not only when a purchase is possible.
    RefreshCityParkLock(sector);
    hideSectorCursor();
    if (_gameMode != Globals::MODE_USE || isVisitingFriend() || DoesArrowForbidBuyingLand() ||
        !IsForSale(*_field, sector)) {
        return;
    }
    // The cursor is created on first need and then reused; hiding it only detaches it from its
    // parent.
    if (!_buySectorCursor) {
        _buySectorCursor = std::make_shared<BuySectorCursor>();
    }
    const engine::Vec3 position = IsoMath::ToWorldInverted(sector);
    _buySectorCursor->setX(position.x);
    _buySectorCursor->setY(position.y);
    _buySectorCursor->setDirection(
        Direction::getOppositeDirection(_field->getAdjacentSector(sector.x, sector.y)));
    _viewPort->tempContainer()->addChild(_buySectorCursor);
}

void GameController::RefreshCityParkLock(Cell sector) {
    // All three conditions must hold, so leaving the park's sectors releases the lock as soon as
    // the sector under the cursor changes.
    cityParkLock = Globals::CITY_PARK_ENABLED && !_cityParkUnlocked && kCityParkSectors.Contains(sector);
}

void GameController::hideSectorCursor() {
    if (_buySectorCursor) {
        _buySectorCursor->removeFromParent();
    }
}

void GameController::TryToBuySector() {
    const Cell sector = InputEventManager::Instance().SectorUnderCursor;
    TryToBuySector(sector.x, sector.y);
}

void GameController::TryToBuySector(int sectorX, int sectorY) {
    if (isVisitingFriend() || _gameMode == Globals::MODE_BUILD) {
        return;
    }
    // The order decides what the player gets: a hint towards the arrow, the error sound, the
    // window for an object in the forest, or the plain land window.
    if (DoesArrowForbidBuyingLand()) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
    } else if (!IsForSale(*_field, {sectorX, sectorY})) {
        AudioManager::PlayWrongAction();
    } else if (TryBuyObjectWithExtension(sectorX, sectorY)) {
        engine::LogInfo("Expansion with object click. Opening dialog...");
    } else {
        engine::LogInfo("Expansion click. Opening dialog...");
        // The window is given the number of the next extension: with 4 pieces of land owned it
        // gets 5.
        VantrelGUI::instance().openBuyExtensionWindow(getResourceValue(FieldItems::kLand) + 1, sectorX,
                                                      sectorY);
    }
}

bool GameController::TryBuyObjectWithExtension(int sectorX, int sectorY) {
    // The layout is indexed by sector, so the corner is divided back. A corner is a multiple of
    // SectorSize, which makes the division exact for negative coordinates too.
    return ObjectInForestClick(
        Layout().GetObjectIdOnSectorIfAvailable(sectorX / SectorSize, sectorY / SectorSize, *_field));
}

// Returns true only if it opened the window. With no id, an unknown item or a target the checker
// rejects, the caller goes on to offer plain land.
bool GameController::ObjectInForestClick(const std::optional<std::string>& objectId) {
    if (!objectId) {
        return false;
    }
    engine::LogInfo("Object on sector with id: {}", *objectId);
    const LibraryItemPtr item = Library::instance().getItemById(*objectId);
    if (!item || !TargetChecker::Instance().Check(item, TargetTypeEnum::BuildingInForest)) {
        return false;
    }
    UserInterface::Instance().OpenBuyObjectInForestWindow(item);
    return true;
}

// Places the object first and then opens each linked sector that is not yet owned. A failed check
// puts the game back into normal use with nothing placed.
void GameController::BuyObjectFromForest(const LibraryItemPtr& item) {
    const auto object = std::make_shared<GameFieldObject>(item);
    Layout().FillForestObjectPosition(object);
    // Its land comes with it.
    const bool fits = _field->canPlaceObject(object, true) ||
                      _field->lastCanPlaceResult() == GameField::CAN_PLACE_NO_EXTENSION;
    if (!fits) {
        engine::LogWarning("Strange situation: can't place object from forest. {}",
                           _field->lastCanPlaceResult());
    }
    if (!fits || !CheckTownTakesPurchase(item) || !checkCanBuy(item, false, true)) {
        setGameMode(Globals::MODE_USE);
        return;
    }
    PutNewObjectOnField(object, true);
    setGameMode(Globals::MODE_USE);
    // The layout lists sector indices, while the field works in cells, hence the multiplication.
    // Sectors already owned are skipped so they do not get a second marker.
    for (const Cell sector : Layout().GetSectorsLinkedWithObject(item->id)) {
        const Cell corner = sector * SectorSize;
        if (!_field->isSectorBuyed(corner.x, corner.y)) {
            AddExtensionWithForestTrails(corner.x, corner.y);
        }
    }
    _field->sort();
    // These are two different classes with the same name, one in this namespace and one in
    // tutorial.
    TutorialManager::instance().abortCurrentTutorialEvents();
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

bool GameController::buyExtension(int extension, std::string_view priceType, int coordX, int coordY) {
    const bool inCoins = priceType == Globals::RESOURCE_COINS;
    const int price = PriceOfLand(*_discounts, extension, inCoins);
    // With a price of 100 and 70 in hand, 30 is missing and the purchase stops before anything
    // changes; with exactly 100 nothing is missing and it goes ahead.
    if (const int missing = price - getResourceValue(priceType); missing > 0) {
        if (inCoins) {
            MarketingManager::Instance().OnCoinsLow(missing);
        } else {
            VantrelGUI::instance().openBankWindow(true, std::string(priceType));
        }
        return false;
    }
    modifyResourceValue(priceType, -price);
    // The cover is looked up and taken away before the marker is placed on the same corner.
    UncoverSector(*_field, {coordX, coordY});
    hideSectorCursor();
    const GameFieldObjectPtr marker = OpenSector(*this, {coordX, coordY});
    _field->sort();
    // Raising the land count is what makes the next click ask for the following extension number.
    modifyResourceValue(FieldItems::kLand, 1);
    Report(inCoins ? Packet::METHOD_BUY_EXTENSION_FOR_COINS : Packet::METHOD_BUY_EXTENSION_FOR_MONEY,
           {{Packet::FIELD_IDX, extension},
            {Packet::FIELD_PRICE, price},
            {Packet::FIELD_OID, marker->objectId()},
            {Packet::FIELD_X, coordX},
            {Packet::FIELD_Y, coordY},
            Optime()});
    TryAddForestTrailsAfterBuyExtension(coordX, coordY, *_field);
    return true;
}

void GameController::AddExtensionWithForestTrails(int isoX, int isoY) {
    // Unlike buyExtension, this charges nothing and reports the marker as an ordinary new object.
    ReportNewObject(Packet::METHOD_ADD_FIELD_OBJECT, *OpenSector(*this, {isoX, isoY}));
    TryAddForestTrailsAfterBuyExtension(isoX, isoY, *_field);
}

// The trails already lie on the field. Opening a sector gives each one an id, makes it visible and
// reports it as new.
void GameController::TryAddForestTrailsAfterBuyExtension(int isoX, int isoY, GameField& gameField) {
    const Cell sector{isoX / SectorSize, isoY / SectorSize};
    const LibraryItemPtr trailItem = Library::instance().getItemById(FieldItems::kForestTrail);
    if (!trailItem || !Layout().HasSectorDataAt(sector.x, sector.y)) {
        return;
    }
    for (const Cell offset : Layout().GetRoadsAt(sector.x, sector.y)) {
        // The layout stores offsets from the sector's corner: corner (16, 24) with offset (2, 1)
        // gives cell (18, 25).
        const Cell cell = Cell{isoX, isoY} + offset;
        const GameFieldObjectPtr trail = gameField.Mask().GetObjectAt(cell, trailItem->fieldData->Layer);
        // The cell must be the trail's own position, so a trail that merely reaches over it is not
        // given a new id here.
        if (trail && trail->libraryItem() == trailItem && trail->cell() == cell) {
            trail->generateObjectId();
            trail->setVisible(true);
            ReportNewObject(Packet::METHOD_ADD_FIELD_OBJECT, *trail);
        }
    }
}

void GameController::showOnClosestAvailableForBuyingSectorFrom(engine::Vec3 isoPosition) {
    const engine::Vec2 corner = _field->getClosestAvailableForBuyingSector(IsoMath::ToVector2(isoPosition));
    PointAtSector({static_cast<int>(corner.x), static_cast<int>(corner.y)});
}

void GameController::PointAtSector(Cell corner) {
    VantrelGUI::instance().showHelpArrowOnField(nullptr, corner.x, corner.y, SectorSize, SectorSize, false);
    // The arrow spans the whole sector from its corner, while the view is centred on its middle.
    _viewPort->smoothTransitionCenterViewPortOn(corner.x + SectorSize / 2, corner.y + SectorSize / 2);
}

void GameController::TryToUnlockIsland() {
    if (!Globals::ISLAND_ENABLED) {
        return;
    }
    // The higher certificate is tried first and ends the search, so a player holding both unlocks
    // with number 3.
    for (const StaticId& best : {ObjectId::ITEM_CERTIFICATE_ISLAND_3, ObjectId::ITEM_CERTIFICATE_ISLAND_2}) {
        if (getResourceValue(best) > 0) {
            _field->TryToUnlockIsland(best);
            return;
        }
    }
}

void GameController::HandlerIslandKeysChanged(const FEvent& event) {
    // Only a positive amount matters; a count that drops to zero takes nothing back.
    if (NewValueOf(event) > 0) {
        TryToUnlockIsland();
    }
}

void GameController::tryUnlockCityParkAfterInitialization() {
    if (Globals::CITY_PARK_ENABLED && getResourceValue(ObjectId::ITEM_CERTIFICATE_PARK) > 0) {
        unlockCityPark();
    }
}

void GameController::handlerCertificateParkChanged(const FEvent& event) {
    if (Globals::CITY_PARK_ENABLED && NewValueOf(event) > 0) {
        unlockCityPark();
    }
}

void GameController::unlockCityPark() {
    // Both the start-up check and the inventory handler can lead here, and the area is cleared
    // only the first time.
    if (std::exchange(_cityParkUnlocked, true)) {
        return;
    }
    // Cleared at once, because the lock is otherwise recomputed only when the sector under the
    // cursor changes.
    cityParkLock = false;
    engine::LogInfo("CITY_PARK UNLOCKED");
    if (TagCheckerMask* blocked = _field->taggedSectors().FindArea(TagCheckers::TAG_BLOCKED)) {
        blocked->removeRectangleArea(kCityPark.corner.x, kCityPark.corner.y, kCityPark.last().x,
                                     kCityPark.last().y);
    } else {
        engine::LogInfo("STRANGE SITUATION");
    }
}

void GameController::RestoreUnlockedSectors() {
    // The land markers on the field are the record of what is owned, and the ground's unlocked
    // sectors are derived from them.
    for (const GameFieldObjectPtr& object : _field->getAllObjects()) {
        if (object->libraryItem()->id == FieldItems::kLand) {
            Game::Facade::GetGameGround()->SetSectorUnlocked(object->isoX() / SectorSize,
                                                             object->isoY() / SectorSize);
        }
    }
}

} // namespace brumvale
