/*
 * Counts placed objects for two kinds of requirement and leads the player to the next step of
 * placing one. `MissionRequirementPlaceObject` raises its count from the tutorial cells that are
 * occupied, both at the start of the mission and before each help, while
 * `MissionRequirementHavePlacedObject` recounts what stands on the field and so can also go down.
 * Help first looks for a construction site to point at; without one it goes on to the shop, the
 * tutorial cells or a HUD button, by separate ways for a SmartGroup and for a single item. An `id`
 * takes precedence over a `smartGroup`, and having neither is an error.
 */
#include "missions/requirements/placement_requirements.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/records/constants.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/util/numbers.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/requirements/requirement_marks.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

#include <stdexcept>

namespace brumvale {
namespace {

constexpr const char* kNoTarget = "id and smartGroup parameters is null";

} // namespace

void MissionRequirementPlaceObject::onMissionStarted() {
    correctCntByTutCoords();
}

// Raises the count to the number of occupied cells and never lowers it. With three cells, two of
// them occupied and `cnt` at 1, the count becomes 2; if one of those objects is removed later, it
// stays 2.
void MissionRequirementPlaceObject::correctCntByTutCoords() {
    if (!hasTutorialCoords()) {
        return;
    }
    const GameFieldMask& mask = GameController::Current().field().Mask();
    const auto built = std::ranges::count_if(tutcoords, [&mask](const Point& cell) {
        // Whatever stands in the default layer of the cell counts, without a look at which item it
        // is.
        return mask.GetObjectAt(TruncateToInt(cell.x), TruncateToInt(cell.y), GameFieldLayer::Default) !=
               nullptr;
    });
    if (built > static_cast<long>(cnt)) {
        cnt = static_cast<std::uint32_t>(built);
        // The mission is marked and sent after `cnt` has its new value, and not at all when
        // nothing rose, so repeated help causes no extra updates.
        MarkMissionModifiedAndUpdateOnServer(*this);
    }
}

// Needs `smartGroup` to be set, as it is dereferenced without a test. Null means that no item of
// the group has field data.
LibraryItemPtr MissionRequirementPlaceObject::LastPlaceableOfGroup() const {
    const LibraryItemList& items = Library::instance().items();
    const auto found = std::find_if(items.rbegin(), items.rend(), [this](const LibraryItemPtr& item) {
        return item->fieldData && item->checkSmartGroup(*smartGroup);
    });
    return found == items.rend() ? nullptr : *found;
}

bool MissionRequirementPlaceObject::showHelpReminder() {
    GameFieldObjectPtr site;
    if (id) {
        const LibraryItemPtr item = Library::instance().getItemById(*id);
        site = item ? getBuildingUnderConstructionByLibraryItem(*item) : nullptr;
    } else if (smartGroup) {
        const LibraryItemList& items = Library::instance().items();
        // Goes through the group's placeable items until one has a site, whereas `showHelp` looks
        // for a site of the group's last placeable item alone.
        for (auto item = items.rbegin(); item != items.rend() && !site; ++item) {
            if ((*item)->fieldData && (*item)->checkSmartGroup(*smartGroup)) {
                site = getBuildingUnderConstructionByLibraryItem(**item);
            }
        }
    } else {
        throw std::logic_error(kNoTarget);
    }
    if (!site) {
        return false;
    }
    const int state = site->buildingData()->state();
    // May be null for an item without shop data; the level test is then left out and the reminder
    // can still be shown.
    const LibraryItemShopData* shop = site->libraryItem()->shopData.get();
    if (state == BuildingState::NEW || state == BuildingState::BUILDED ||
        (shop && shop->minLevel > GameController::Current().playerSelf().level)) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnFieldObject(this, site, false);
    return true;
}

void MissionRequirementPlaceObject::showHelp() {
    if (LeadHomeFromFriend(this)) {
        return;
    }
    const bool tutorial = IsTutorialStep(this);
    // Comes before the test for fulfilment, so that cells already occupied can complete the
    // requirement and end the help here.
    correctCntByTutCoords();
    if (isFulfilled()) {
        return;
    }
    LibraryItemPtr item;
    GameFieldObjectPtr site;
    if (id) {
        item = Library::instance().getItemById(*id);
        // While tutorial cells are still to be filled, an existing site is ignored so that the
        // help moves on to the next cell: with 3 needed and `cnt` at 1, no site is looked up.
        // `std::cmp_not_equal` compares the unsigned count with the signed need by value, so a
        // negative need is not turned into a huge number.
        const bool countsCells = hasTutorialCoords() && std::cmp_not_equal(cnt, _cntNeeded);
        site = item && item->buildingData && !countsCells ? getBuildingUnderConstructionByLibraryItem(*item)
                                                          : nullptr;
    } else if (smartGroup) {
        item = LastPlaceableOfGroup();
        site = item ? getBuildingUnderConstructionByLibraryItem(*item) : nullptr;
    } else {
        throw std::logic_error(kNoTarget);
    }
    if (!item) {
        return;
    }
    if (site) {
        VantrelGUI::instance().showHelpArrowOnFieldObject(this, site, tutorial);
    } else if (smartGroup) {
        ShowHelpForGroup(*item, tutorial);
    } else {
        ShowHelpForItem(*item, tutorial);
    }
}

void MissionRequirementPlaceObject::ShowHelpForGroup(const LibraryItem& item, bool tutorial) {
    // Cleared first, so that `shopTab()` does not keep the choice of an earlier help when this one
    // returns early.
    _shopTab.reset();
    if (!item.shopData) {
        return;
    }
    _shopTab = ShopTabOfSmartGroup(*smartGroup);
    if (!_shopTab) {
        return;
    }
    VantrelGUI& gui = VantrelGUI::instance();
    if (tutorial) {
        // In the tutorial the arrow leads to the shop, where the player finds the tab.
        ShowArrowOnHud(this, "UseMode/ShopButton", TargetTypeEnum::ShopButton, true);
        return;
    }
    const Inventory& inventory = GameController::Current().playerSelf().inventory;
    // An item in stock is preferred to the bare tab. It is matched by its default shop tab, not by
    // the SmartGroup.
    for (const InventoryItem* held : inventory.Items()) {
        const LibraryItemPtr heldItem = Library::instance().getItemById(held->libraryItemId);
        if (heldItem && heldItem->shopData && heldItem->shopData->getDefaultTab() == _shopTab &&
            inventory.getItemQtyTotal(heldItem->id) != 0) {
            gui.openShopWindow(heldItem->id, this, true, true);
            return;
        }
    }
    gui.openShopWindowOnTab(*_shopTab);
}

void MissionRequirementPlaceObject::ShowHelpForItem(const LibraryItem& item, bool tutorial) {
    VantrelGUI& gui = VantrelGUI::instance();
    if (item.id == VantrelGlobals::RESOURCE_OPENED_TERRITORY) {
        UserInterface::Instance().ShowCanBuySectors();
        return;
    }
    // For an item that is an upgrade of another, the arrow goes to the first placed object of the
    // level below, since that is what has to be upgraded. If no arrow could be shown there, the
    // help carries on as for a new object.
    if (const LibraryItemPtr parent = Library::instance().getItemById(item.parent_id)) {
        const GameFieldObjects placed = PlacedObjects(*parent);
        if (ShowArrowOnObject(this, placed.empty() ? nullptr : placed.front(), tutorial)) {
            return;
        }
    }
    if (tryShowOnTutorialCoords()) {
        if (item.id != VantrelGlobals::DEFAULT_ROAD) {
            // From below: above the button stands the name of what is placed, which an arrow from above hid.
            ShowArrowOnHud(this, "BuildingModeBar/ActionsPanel/Confirm", TargetTypeEnum::BuildConfimButton,
                           tutorial, RotationEnum::Bottom);
        }
        return;
    }
    // Outside the tutorial the shop opens on the item, with the last argument telling whether the
    // player has it in stock. In the tutorial it opens that way just when a shop window is already
    // in the stack; otherwise the arrow shows the button to press, the roads button for the
    // default road and the shop button for the rest.
    if (!tutorial && GameController::Current().getResourceValue(item.id) > 0) {
        gui.openShopWindow(item.id, this, true, true);
    } else if (UserInterface::Instance().IsShopWindowInStack() || !tutorial) {
        gui.openShopWindow(item.id, this, true, false);
    } else if (item.id == VantrelGlobals::DEFAULT_ROAD) {
        ShowArrowOnHud(this, "UseMode/RoadsButton", TargetTypeEnum::BuildRoadsButton, true);
    } else {
        ShowArrowOnHud(this, "UseMode/ShopButton", TargetTypeEnum::ShopButton, true);
    }
}

// Replaces the base version without calling it, so the tutorial cells are not counted at the
// start.
void MissionRequirementHavePlacedObject::onMissionStarted() {
    if (update()) {
        MarkMissionModified(*this, false);
    }
}

bool MissionRequirementHavePlacedObject::update() {
    if (!id) {
        return false;
    }
    // The count covers the item together with its children, so an object that was upgraded still
    // counts for the level asked for.
    int standing = GameController::Current().getResourceValueOnFieldWithChilds(*id);
    if (*id == VantrelGlobals::RESOURCE_OPENED_TERRITORY && VantrelGlobals::ISLAND_ENABLED) {
        standing -= kIslandSectors;
    }
    // Subtracting the island sectors can go below zero: 3 opened sectors give -1, which must
    // become 0 before the cast to unsigned, while 10 give 6.
    const auto count = static_cast<std::uint32_t>(std::max(standing, 0));
    if (count == cnt) {
        return false;
    }
    cnt = count;
    return true;
}

} // namespace brumvale
