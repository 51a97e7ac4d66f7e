// The openers of VantrelGUI that add little or nothing to those of UserInterface.

#include "content/catalogue/library_item.h"
#include "content/records/value_records.h"
#include "field/object/game_field_object.h"
#include "gameplay/input/input_event_manager.h"
#include "missions/field/field_missions.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

UserInterface& Ui() {
    return UserInterface::Instance();
}

} // namespace

void VantrelGUI::openDestroyConfirmWindow(const GameFieldObjectPtr& fieldObject) {
    Ui().ShowDestroyConfirmWindow(fieldObject);
}

void VantrelGUI::openMoveToWarehouseConfirmWindow(const GameFieldObjectPtr& fieldObject) {
    Ui().ShowMoveToWarehouseConfirmWindow(fieldObject);
}

void VantrelGUI::openProductionWindow(const GameFieldObjectPtr& gameFieldObject) {
    Ui().ShowProductionWindow(gameFieldObject);
}

// Opens the same window as openProductionWindow. The packaging plant's own window is reached
// through openPackContainerWindow, which has the recipe that it takes.
void VantrelGUI::openPackagingPlantWindow(const GameFieldObjectPtr& gameFieldObject) {
    Ui().ShowProductionWindow(gameFieldObject);
}

void VantrelGUI::openPackContainerWindow(const GameFieldObjectPtr& gameFieldObject,
                                         const RecipeVOPtr& recipe) {
    Ui().ShowPackagingPlantWindow(gameFieldObject, recipe);
}

void VantrelGUI::openBuildingSpeedUpWindow(const GameFieldObjectPtr& gameFieldObject) {
    Ui().ShowBuildingSpeedupWindow(gameFieldObject);
}

// The garage is opened with the building alone; the two further arguments are left null.
void VantrelGUI::openGarageWindow(const GameFieldObjectPtr& gameFieldObject) {
    Ui().ShowGaragePopup(gameFieldObject, nullptr, nullptr);
}

void VantrelGUI::openUpgradeWindow(const GameFieldObjectPtr& gameFieldObject) {
    Ui().ShowUpgradeWindow(gameFieldObject);
}

void VantrelGUI::openStatisticsWindow(const GameFieldObjectPtr& gameFieldObject) {
    Ui().ShowStatisticsWindow(gameFieldObject);
}

// Does nothing without an object, or for an object that has no building data.
void VantrelGUI::openFinishBuildingWindow(const GameFieldObjectPtr& gameFieldObject) {
    if (gameFieldObject && gameFieldObject->buildingData()) {
        Ui().ShowFinishBuildingPopup(gameFieldObject);
    }
}

void VantrelGUI::openBuyExtensionWindow(int extensionNumber, int coordX, int coordY) {
    Ui().OpenBuyExtensionWindow(extensionNumber, coordX, coordY);
}

void VantrelGUI::openInventoryWindow(const std::string& helpItem, MissionRequirement* req,
                                     const std::string& tab) {
    Ui().ShowInventoryWindow(helpItem, req, tab);
}

void VantrelGUI::openShopWindow(const std::string& itemId, MissionRequirement* req, bool help,
                                bool inventory) {
    Ui().ShowShopWindow(itemId, req, help, inventory);
}

void VantrelGUI::openShopWindowOnTab(const std::string& tab) {
    Ui().ShowShopWindowOnTab(tab);
}

// Only with `store` does the bank window get a way to the shop; otherwise its callback is empty.
// Note that `child` comes first here but last in the call to UserInterface.
void VantrelGUI::openBankWindow(bool child, const std::string& item, bool store) {
    // Leads to the shop with no item and no mission requirement, with help on and the inventory
    // off.
    const engine::Callback openShop{this, [this] { openShopWindow({}, nullptr, true, false); }};
    Ui().ShowBankWindow(item, store ? openShop : nullptr, child);
}

void VantrelGUI::openInsufficientResourcesWindow(const std::string& resId, int needCount) {
    // The count is raised to 0 before the cast, since a negative one would wrap round to a huge
    // unsigned number: -1 would become 4294967295.
    const PriceVO needed(resId, static_cast<std::uint32_t>(std::max(needCount, 0)));
    // The list holds just the one resource. The callback given with it refreshes all windows, so
    // that those open can show the new amounts.
    Ui().ShowBuyItemsWindow({needed}, {&Ui().Windows(), &WindowsManager::RefreshAllWindows}, true);
}

void VantrelGUI::openCollectionElementBuyWindow(const LibraryItemPtr& collection,
                                                engine::Callback buyCallback) {
    if (collection) {
        // The collection item is asked for as a price of one unit of its id.
        Ui().ShowBuyCollectionItemWindow({PriceVO(collection->id, 1)}, std::move(buyCallback), true);
    }
}

IDiscountWindow* VantrelGUI::openDiscountsWindow(const DiscountVO& discount) {
    return Ui().ShowDiscountWindow(discount);
}

void VantrelGUI::openNewVehicleWindow(const LibraryItemPtr& libraryItem, bool shareButton, bool child) {
    Ui().OpenNewVehicleWindow(libraryItem, shareButton, child);
}

void VantrelGUI::openPurchaseCompleteWindow(const PaymentVO& payment) {
    // The bonus is what the total has beyond the base amount. The base is capped at the total
    // because the subtraction is unsigned: a total of 120 on a base of 100 gives 20, and on a base
    // of 130 it gives 0 instead of wrapping round.
    const std::uint32_t bonus = payment.total - std::min(payment.based, payment.total);
    // A payment without coupons is shown as having 0 of them.
    Ui().OpenPurchaseCompleteWindow(payment.itemId, payment.total, bonus, payment.coupons.value_or(0),
                                    payment.gift, true);
}

void VantrelGUI::openPurchaseCompleteWindow(const IBillingProduct& product, const PaymentVO& payment) {
    Ui().OpenPurchaseCompleteWindow(product, payment, true);
}

void VantrelGUI::openPendingBonusWindow(const PendingBonusVO& bonus) {
    Ui().ShowPendingBonusWindow(bonus);
}

void VantrelGUI::openFortuneWheelWindow() {
    Ui().OpenFortuneWheelWindow();
}

void VantrelGUI::openBriefingWindow(const MissionPtr& mission) {
    Ui().ShowMissionBriefingWindow(mission);
}

void VantrelGUI::openMissionsListWindow() {
    Ui().ShowMissionsListWindow();
}

void VantrelGUI::openExchangeWindow(const MissionPtr& mission, bool child) {
    // The close has to come first: after the opening it could take the exchange window itself.
    Ui().Windows().CloseWindow();
    Ui().OpenExchangeWindow(mission, child);
}

// Shows the window at once, or, while a drag is under way, puts the mission on a list that
// OpenMissionsCompletedDuringDrag works off when the drag ends. A null mission and a field mission
// get no window.
void VantrelGUI::openMissionCompleteWindow(const MissionPtr& mission) {
    if (!mission || FieldMissions::IsFieldMission(*mission)) {
        return;
    }
    InputEventManager& input = Ui().EventManager();
    if (!input.DragStarted()) {
        Ui().ShowMissionCompleteWindow(mission);
        return;
    }
    // A window now would take the pointer from a harvest or a pan under way. Should the session end first,
    // nothing is lost: the server has the completion and its reward.
    if (_completedDuringDrag.empty()) {
        // Subscribed with the first waiting mission only, so that several completed in one drag
        // share a single handler.
        input.DragFinished.Add({this, &VantrelGUI::OpenMissionsCompletedDuringDrag});
    }
    // Added after the test for an empty list, which would otherwise never find it empty and never
    // subscribe.
    _completedDuringDrag.push_back(mission);
}

// Shows the waiting missions in the order in which they were completed.
void VantrelGUI::OpenMissionsCompletedDuringDrag() {
    // Removed before the windows open, matching the list emptied below: an empty list means no
    // subscription, and the next mission completed during a drag subscribes anew.
    Ui().EventManager().DragFinished.Remove({this, &VantrelGUI::OpenMissionsCompletedDuringDrag});
    // The list is swapped for an empty one before the loop, so a mission added while these windows
    // open goes to the new list and does not disturb this walk.
    for (const std::weak_ptr<Mission>& waiting : std::exchange(_completedDuringDrag, {})) {
        // The list does not keep its missions alive; one released in the meantime is passed over.
        if (const MissionPtr mission = waiting.lock()) {
            Ui().ShowMissionCompleteWindow(mission);
        }
    }
}

} // namespace brumvale
