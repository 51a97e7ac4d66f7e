// The HUD's buttons that open a window, and the friend HUD's way home.

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/controller/game_controller.h"
#include "missions/events/game_events_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/tutorial/target_checker.h"
#include "server/session/vantrel.h"
#include "shop/window/shop_window.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using enum TargetTypeEnum;

/// A HUD button refused by the tutorial puts the spotlight on what its step waits for, as a wrong tap on the
/// field does: a button that only sounds wrong looks broken, and the arrow may be hidden until its step is
/// shown again.
void ShowWhatTheStepWaitsFor() {
    // A covered arrow gets no spotlight, so the refusal then shows nothing.
    if (!VantrelGUI::instance().tutorialArrow().Covered()) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
    }
}

// Shows the spotlight itself on a refusal but makes no sound; handlers that want one wrap this in
// Acknowledge or play it themselves.
bool TutorialAllows(TargetTypeEnum button) {
    const bool allowed = TargetChecker::Instance().Check(button);
    if (!allowed) {
        ShowWhatTheStepWaitsFor();
    }
    return allowed;
}

/// Answers the press with the sound that says whether it counts, and returns that.
bool Acknowledge(bool allowed) {
    if (allowed) {
        AudioManager::PlayClick();
    } else {
        AudioManager::PlayWrongAction();
        // TutorialAllows has done this already, but the handlers that pass in IsClickTargetCorrect
        // depend on it, as that check shows nothing.
        ShowWhatTheStepWaitsFor();
    }
    return allowed;
}

void OpenShop() {
    VantrelGUI& gui = VantrelGUI::instance();
    // Only a blocking arrow counts here; the requirement of an optional one does not steer the
    // shop.
    auto* wanted = BlockedByArrow()
                       ? dynamic_cast<MissionRequirementPlaceObject*>(gui.tutorialArrow().Requirement())
                       : nullptr;
    const auto* shop = UserInterface::Instance().Find<ShopWindow>();
    // What the tutorial wants placed goes first, then the item last selected in a shop window that
    // can be found, then the shop's default. A requirement without an id opens the shop with an
    // empty one.
    if (wanted) {
        gui.openShopWindow(wanted->id.value_or(""), wanted, true);
    } else if (shop && shop->SelectedLibraryItem()) {
        gui.openShopWindow(shop->SelectedLibraryItem()->id, nullptr, false);
    } else {
        gui.openShopWindow();
    }
}

} // namespace

void Vantrel::ShopClickHandler() {
    if (Acknowledge(TutorialAllows(ShopButton))) {
        // Needed because this handler does not go through guiClicked, which would reset the
        // reminder too.
        GameController::Current().resetReminder();
        OpenShop();
    }
}

void Vantrel::InventoryClickHandler() {
    // Without Acknowledge a refused press is silent and gives only the spotlight.
    if (TutorialAllows(InventoryButton)) {
        GameController::Current().resetReminder();
        AudioManager::PlayClick();
        VantrelGUI::instance().openInventoryWindow();
    }
}

void Vantrel::MissionsClickHandler() {
    if (TutorialAllows(MissionsButton)) {
        guiClicked();
        // Unlike guiClicked just before, which dismisses an optional arrow, this asks for the help
        // arrow to go before the list opens.
        VantrelGUI::instance().killHelpArrow();
        AudioManager::PlayClick();
        VantrelGUI::instance().openMissionsListWindow();
    }
}

void Vantrel::FriendsClickHandler() {
    if (Acknowledge(TutorialAllows(FriendsButton))) {
        GameController::Current().resetReminder();
        UserInterface::Instance().ShowFriendsWindow();
    }
}

void Vantrel::TripsClickHandler() {
    if (Acknowledge(TutorialAllows(TripsButton))) {
        GameController::Current().resetReminder();
        UserInterface::Instance().ShowTripsWindow();
    }
}

void Vantrel::SafeClickHandler() {
    if (TutorialAllows(SafeButton)) {
        AudioManager::PlayClick();
        UserInterface::Instance().ShowSafeWindow();
    }
}

// Asks neither the tutorial nor the arrow, so this button answers at every step.
void Vantrel::GameEventClickHandler() {
    AudioManager::PlayClick();
    GameEventsManager::Instance().ShowEventProgress();
}

void Vantrel::FuelClickHandler() {
    // Fuel, bank and settings ask only about the arrow and its target, not the tutorial's
    // TargetChecker as the buttons above do.
    if (Acknowledge(IsClickTargetCorrect(FuelBuyButton))) {
        UserInterface::Instance().ShowBuyOilWindow(false);
    }
}

void Vantrel::BankClickHandler() {
    if (Acknowledge(IsClickTargetCorrect(BankButton))) {
        VantrelGUI::instance().openBankWindow(false, VantrelGlobals::RESOURCE_MONEY);
    }
}

void Vantrel::SettingsClickHandler() {
    // Runs before the check, so that an optional arrow is dismissed first and can't count against
    // the press.
    guiClicked();
    if (Acknowledge(IsClickTargetCorrect(SettingsButton))) {
        UserInterface::Instance().ShowSettingsWindow();
    }
}

void Vantrel::HomeClickHandler() {
    // The spotlight has already been shown by TutorialAllows, so only the sound is added here.
    if (!TutorialAllows(ReturnHomeButton)) {
        AudioManager::PlayWrongAction();
        return;
    }
    AudioManager::PlayClick();
    GameController::Current().returnOwnField();
}

} // namespace brumvale
