/*
 * Answers presses in the shop window: on its tabs, cards and buttons and on the tile that sells a
 * warehouse slot. A press first has to get past the tutorial arrow, and the gates differ: while an
 * arrow blocks, its own button may still go ahead, but no tab or card may be chosen. Buying and
 * using act on the selected item, not on a card, so they work while no card shows it. A trade that
 * went through ends in RefreshAfterTrade, and the window's signals are emitted after that.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/rules/collections_utils.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/widget.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/session/vantrel.h"
#include "shop/window/shop_window.h"
#include "shop/window/shop_window_tab.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

bool Blocked() {
    return tutorial::TutorialManager::Instance().BlockedByTutorialArrow();
}

/// An obligatory arrow lets no tab or card be chosen, not even its own target.
bool AllowsChoice(bool isArrowTarget) {
    if (!Blocked()) {
        return true;
    }
    // Either way the choice is refused; the vignette is only for a press that missed the arrow's
    // object.
    if (!isArrowTarget) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
    }
    AudioManager::PlayWrongAction();
    return false;
}

// Unlike AllowsChoice, this lets the arrow's own button through. While an arrow blocks, the
// vignette is shown whichever button was pressed.
bool IsClickTargetCorrect(TargetTypeEnum button) {
    if (!Blocked()) {
        return true;
    }
    UserInterface::Instance().ShowVignetteOnArrowObject();
    return HelpArrow().TargetType() == button;
}

/// Answers the press of a button with a sound, and returns whether it may go ahead.
bool AcceptPress(TargetTypeEnum button) {
    if (!IsClickTargetCorrect(button)) {
        AudioManager::PlayWrongAction();
        return false;
    }
    AudioManager::PlayClick();
    // The arrow goes before the caller acts, so one that the action itself puts up is not killed
    // with it.
    HelpArrow().Kill();
    return true;
}

/// What the server is told that a purchase was for.
std::string_view SourceTag(std::string_view id) {
    if (BoostManager::checkItemIsBooster(id)) {
        return "booster";
    }
    const bool oil = id == Globals::RESOURCE_OIL_CANISTER || id == Globals::RESOURCE_OIL_BARREL ||
                     id == Globals::RESOURCE_OIL_BARRELS;
    return oil ? "oil" : "default";
}

// Fails only when a kind of garage is asked for and the item has car data, is a garage and is of
// another kind. Anything else passes.
bool SuitsGarage(const LibraryItem& item, int garageType) {
    return garageType == GarageType::NOT_GARAGE || !item.carData || !item.isGarage() ||
           item.garageType() == garageType;
}

} // namespace

void ShopWindow::TabOnClick(WindowTab& tab) {
    // The match of kind and node decides only whether the vignette appears. An accepted press
    // kills whatever arrow is up, even one that points elsewhere.
    if (AllowsChoice(HelpArrow().TargetType() == TargetTypeEnum::ShopTab &&
                     HelpArrow().TargetNode() == &tab.node())) {
        HelpArrow().Kill();
        SetSelectedTab(tab.node().Get<ShopWindowTab>());
    }
}

void ShopWindow::ShopItemOnClick(ShopWindowItem& card) {
    const LibraryItemPtr item = card.GetLibraryItem();
    if (!AllowsChoice(HelpArrow().TargetType() == TargetTypeEnum::ShopItem &&
                      HelpArrow().ContextAs<LibraryItem>() == item)) {
        return;
    }
    // A suspended arrow outlives the choice of a card, though not the choice of a tab.
    if (!HelpArrow().Suspended()) {
        HelpArrow().Kill();
    }
    AudioManager::PlayClick();
    SetSelectedLibraryItem(item);
    card.OnSelect();
}

void ShopWindow::OnBuyClick() {
    // The buy command may send the shop to another item.
    const LibraryItemPtr item = _selectedLibraryItem;
    // Taken before the purchase, because the arrow may have changed by the time the requirement is
    // tested below.
    const engine::Handle<MissionRequirement> requirement = HelpArrow().Requirement();
    if (!item || !TargetChecker::Instance().Check(TargetTypeEnum::ShopBuyButton)) {
        return;
    }
    // The wrong kind of garage ends in a message; neither the server nor the listeners of BuyClick
    // hear of it.
    if (!SuitsGarage(*item, requiredGarageType)) {
        NpcSays(GarageType::getNPCbyGarageType(requiredGarageType).value_or(""),
                VantrelTexts::TXT_CAR_TYPE_NOT_EQUALS_GARAGE);
        return;
    }

    Vantrel* root = Vantrel::instance();
    const bool bought = root && root->handlerShopBuyItem(item, SelectedCardCentre(), SourceTag(item->id));
    if (bought) {
        RefreshAfterTrade(item);
    }
    BuyClick.Emit(item);

    // While the mission still wants something else, the player is pointed to the way out. The
    // window is tested again because the purchase or a listener may have closed or covered it.
    if (bought && requirement && WindowsManager::Instance().IsWindowOnTop(*this) &&
        !requirement->isFulfilled()) {
        HelpArrow().ShowOnGui(requirement.get(), node().Find("Content/CloseButton"),
                              TargetTypeEnum::CloseButton, IsTutorialStep(requirement.get()),
                              RotationEnum::Left);
    }
}

void ShopWindow::OnUseClick() {
    const LibraryItemPtr item = _selectedLibraryItem;
    // The item is tested first: with nothing selected there is no sound, and the arrow stays.
    if (item && AcceptPress(TargetTypeEnum::ShopUseButton)) {
        GameController::Current().UseInventoryObject(item, SelectedCardCentre());
        RefreshAfterTrade(item);
        UseClick.Emit(item);
    }
}

void ShopWindow::OnBankClick() {
    if (AcceptPress(TargetTypeEnum::ShopBankButton)) {
        UserInterface::Instance().ShowBankWindow(Globals::RESOURCE_MONEY, {}, true);
        BankClick.Emit();
    }
}

void ShopWindow::BuySlotOnClick() {
    // Ignored without sound or vignette, unlike the other presses.
    if (Blocked()) {
        return;
    }
    engine::LogInfo("CLICK: Buy new warehouse slot");
    AudioManager::PlayClick();
    const Library& library = Library::instance();
    if (library.warehouse2List().empty()) {
        engine::LogWarning("No warehouses found in library");
        return;
    }
    // The field and the shop are both asked for the root of the chain of levels, whichever level
    // the list begins with.
    const LibraryItemPtr firstLevel = library.getMostParentObject(library.warehouse2List().front()->id);
    if (GameFieldObject* depot = CollectionsUtils::GetFirstGameFieldObject(firstLevel)) {
        Close();
        UserInterface::Instance().ShowUpgradeWindow(depot->Shared());
    } else {
        engine::LogInfo("Warehouse object not found on field");
        UserInterface::Instance().ShowShopWindow(firstLevel->id, nullptr, true, false);
    }
}

// Empty when the selected item has no card, as when it is scrolled out of view.
std::optional<Point> ShopWindow::SelectedCardCentre() const {
    if (!_selectedItem) {
        return std::nullopt;
    }
    const engine::Vec2 centre = engine::Widget::Of(_selectedItem->node()).ScreenRect().center();
    return Point(centre.x, centre.y);
}

void ShopWindow::RefreshAfterTrade(const LibraryItemPtr& item) {
    if (ShopWindowItem* card = CardOf(item)) {
        card->Refresh();
    }
    // Selected again because the trade may have moved the selection elsewhere.
    SetSelectedLibraryItem(item);
    RefreshResources();
}

} // namespace brumvale
