/*
 * Keeps the counts of requirements that mirror a figure of the player, such as coins, level,
 * electricity or population, and shows help for the last two. A new figure goes through `Replace`,
 * which tells whether the count changed, and only a change marks the mission. The coin requirement
 * follows inventory events from registration until it is unregistered; level, electricity and
 * population are read afresh by `update()`, which the start of the mission calls. Help and
 * reminders share one walk over the placed buildings to find an unfinished object, and help falls
 * back to the shop.
 */
#include "missions/requirements/player_counter_requirements.h"

#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/game_constants.h"
#include "content/player/inventory.h"
#include "content/player/player_self.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/requirements/requirement_marks.h"
#include "ui/facade/vantrel_gui.h"

#include <ranges>

namespace brumvale {
namespace {

using Constants = GameConstants;

constexpr StaticId kElectricityTab = "electricity";
constexpr StaticId kHousesTab = "houses";

// Gives a pointer that the counting methods test before they read the player, leaving the count as
// it is when there is no game. The help methods take `GameController::Current()` instead, without
// such a test.
GameController* Game() {
    return GameController::instance();
}

/// Sets the count; a change is checked by the manager but not reported.
bool Replace(MissionRequirement& requirement, int count) {
    // Clamped before the cast: -5 becomes 0 and not 4294967291, which would meet nearly any need.
    const auto value = static_cast<std::uint32_t>(std::max(count, 0));
    if (value == requirement.cnt) {
        return false;
    }
    requirement.cnt = value;
    return true;
}

// Takes the result of `update()`, so starting a mission whose count is already right marks
// nothing.
void UpdateOnStart(MissionRequirement& requirement, bool changed) {
    if (changed) {
        MarkMissionModified(requirement, false);
    }
}

/// Walks the catalogue's buildings that pass `keep` and their placed objects, both from the last to the
/// first, until `visit` returns true. Objects without building data are passed over.
template <class Keep, class Visit>
void WalkPlacedBuildings(Keep keep, Visit visit) {
    for (const LibraryItemPtr& item : Library::instance().buildings() | std::views::reverse) {
        if (!keep(*item)) {
            continue;
        }
        // Returning from here ends both loops, so after `visit` has accepted an object no further
        // item is looked at.
        for (GameFieldObject* object : item->linkedObjects<GameFieldObject>() | std::views::reverse) {
            if (object->buildingData() && visit(*object)) {
                return;
            }
        }
    }
}

// The tab is passed as a pointer to a member, so one test serves both the electricity and the
// houses tab. A value of 0 or less means that the item is not on the tab, as does missing shop
// data.
bool OnShopTab(const LibraryItem& item, int LibraryItemShopData::*tab) {
    return item.shopData && (*item.shopData).*tab > 0;
}

/// The last unfinished object of the buildings that pass `keep`.
template <class Keep>
GameFieldObjectPtr LastUnfinished(Keep keep) {
    GameFieldObjectPtr found;
    WalkPlacedBuildings(keep, [&](GameFieldObject& object) {
        if (!object.isModifiersActiveFinished()) {
            // The walk hands out plain references, so the object is held by a shared pointer to
            // remain valid after the walk.
            found = object.Shared();
        }
        return found != nullptr;
    });
    return found;
}

/// Whether the player can pay for the next level of a finished station by some running total of its price.
bool CanAffordUpgrade(const GameFieldObject& object, PlayerSelf& player) {
    // The next level is the item's `child_id`. An object at the end of its chain has none and
    // cannot be upgraded, and a next level above the player's own is refused before its price is
    // looked at.
    const std::optional<std::string>& next = object.libraryItem()->child_id;
    const LibraryItemPtr nextLevel = next ? Library::instance().getItemById(*next) : nullptr;
    if (!nextLevel || !nextLevel->shopData || nextLevel->shopData->minLevel > player.level) {
        return false;
    }
    std::uint32_t total = 0;
    for (const PriceVO& entry : nextLevel->shopData->price) {
        total += entry.cnt;
        if ((entry.item == Constants::RESOURCE_COINS && total <= player.coins()) ||
            (entry.item == Constants::RESOURCE_MONEY && total <= player.money())) {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- coins held and spent

void MissionRequirementCoins::onRegister() {
    MissionRequirement::onRegister();
    if (GameController* game = Game()) {
        // The inventory is remembered but not owned, so that `onUnregister` removes the listener
        // from the very one it was added to, even if another game is current by then.
        _inventory = &game->playerSelf().inventory;
        _inventory->addItemEventListener(Constants::RESOURCE_COINS, InventoryEvent::VISUAL_VALUE_CHANGED,
                                         {this, &MissionRequirementCoins::handlerVisualValueChanged});
    }
}

void MissionRequirementCoins::onUnregister() {
    MissionRequirement::onUnregister();
    if (_inventory) {
        // Names the same item, event, object and method as the registration, which is how the
        // listener is identified.
        _inventory->removeItemEventListener(Constants::RESOURCE_COINS, InventoryEvent::VISUAL_VALUE_CHANGED,
                                            {this, &MissionRequirementCoins::handlerVisualValueChanged});
    }
    // Makes a second call harmless, and stands for "not listening" when there was no game at
    // registration.
    _inventory = nullptr;
}

std::optional<std::string> MissionRequirementCoins::getItemForIcon() const {
    return std::string(Constants::RESOURCE_COINS);
}

void MissionRequirementCoins::onMissionStarted() {
    if (GameController* game = Game()) {
        // Events tell about later changes alone, so the amount already held has to be read once
        // here. It is the visual value, the same figure that the event reports.
        Take(game->getResourceValueVisual(Constants::RESOURCE_COINS));
    }
}

void MissionRequirementCoins::onMissionContinue() {
    onMissionStarted();
}

void MissionRequirementCoins::handlerVisualValueChanged(const FEvent& event) {
    // An event of another type gives null here and is ignored.
    if (const auto* change = dynamic_cast<const InventoryEvent*>(&event)) {
        Take(change->newValue);
    }
}

// The count follows the coins both ways: going from 500 to 450 lowers it to 450, so a need that
// was met can become unmet again.
void MissionRequirementCoins::Take(int coins) {
    if (Replace(*this, coins)) {
        MarkMissionModified(*this, false);
    }
}

std::optional<std::string> MissionRequirementSpendCoins::getItemForIcon() const {
    return std::string(Constants::RESOURCE_COINS);
}

// ---- the level

bool MissionRequirementLevel::isFulfilled() const {
    if (reqType == TYPE_LEVEL_LESS_THAN) {
        // Strictly less: with 5 needed, level 4 meets it and level 5 does not. Buying it off
        // counts as well. The cast keeps the comparison signed, as the needed count can be
        // negative.
        return skipped || static_cast<int>(cntCompleted()) < cntNeeded();
    }
    return MissionRequirement::isFulfilled();
}

std::optional<std::string> MissionRequirementLevel::getItemForIcon() const {
    return std::string(Constants::RESOURCE_EXPERIENCE);
}

void MissionRequirementLevel::onMissionStarted() {
    UpdateOnStart(*this, update());
}

bool MissionRequirementLevel::update() {
    GameController* game = Game();
    // Without a game the right side is not evaluated and the result is false, the same answer as
    // for an unchanged level.
    return game && Replace(*this, game->playerSelf().level);
}

// ---- electricity

std::optional<std::string> MissionRequirementEnergy::getItemForIcon() const {
    return std::string(Constants::RESOURCE_ENERGY);
}

void MissionRequirementEnergy::onMissionStarted() {
    UpdateOnStart(*this, update());
}

bool MissionRequirementEnergy::update() {
    GameController* game = Game();
    // Counts what is produced, so buildings that use electricity do not enter into this figure.
    return game && Replace(*this, game->playerSelf().electricity.produce);
}

void MissionRequirementEnergy::showHelp() {
    if (LeadHomeFromFriend(this)) {
        return;
    }
    PlayerSelf& player = GameController::Current().playerSelf();
    GameFieldObjectPtr site;
    GameFieldObjectPtr upgradable;
    WalkPlacedBuildings(
        [](const LibraryItem& item) { return OnShopTab(item, &LibraryItemShopData::tabElectricity); },
        [&](GameFieldObject& object) {
            // An unfinished object ends the walk at once and wins over an upgrade found before it.
            // If a finished station that can be upgraded comes first and an unfinished one after
            // it, the arrow goes to the unfinished one.
            if (!object.isModifiersActiveFinished()) {
                site = object.Shared();
                return true;
            }
            // Keeps the first candidate and goes on walking, since an unfinished object may still
            // follow.
            if (!upgradable && CanAffordUpgrade(object, player)) {
                upgradable = object.Shared();
            }
            return false;
        });
    VantrelGUI& gui = VantrelGUI::instance();
    if (site || upgradable) {
        gui.showHelpArrowOnFieldObject(this, site ? site : upgradable, IsTutorialStep(this));
        return;
    }
    // With nothing on the field to point at, a station in stock comes next, as it can be placed
    // without buying; the shop tab is the last resort.
    for (const InventoryItem* held : player.inventory.Items()) {
        const LibraryItemPtr item = Library::instance().getItemById(held->libraryItemId);
        if (item && OnShopTab(*item, &LibraryItemShopData::tabElectricity) &&
            player.inventory.getItemQtyTotal(item->id) != 0) {
            gui.openShopWindow(item->id, this, true, true);
            return;
        }
    }
    gui.openShopWindowOnTab(std::string(kElectricityTab));
}

// Chooses by the electricity that the item's modifier gives and not by its shop tab, which is what
// `showHelp` goes by. Null when no such object is unfinished.
GameFieldObjectPtr MissionRequirementEnergy::getEnergyBuildingUnderConstructionOnField() {
    return LastUnfinished([](const LibraryItem& item) {
        return item.buildingData && item.modifierData && item.modifierData->electricity > 0;
    });
}

bool MissionRequirementEnergy::showHelpReminder() {
    const GameFieldObjectPtr site = getEnergyBuildingUnderConstructionOnField();
    if (!site) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnFieldObject(this, site, false);
    return true;
}

// ---- population

std::optional<std::string> MissionRequirementPopulation::getItemForIcon() const {
    return std::string(Constants::RESOURCE_PEOPLE);
}

void MissionRequirementPopulation::onMissionStarted() {
    UpdateOnStart(*this, update());
}

bool MissionRequirementPopulation::update() {
    GameController* game = Game();
    return game && Replace(*this, game->playerSelf().population.produce);
}

void MissionRequirementPopulation::showHelp() {
    if (LeadHomeFromFriend(this)) {
        return;
    }
    // A house already begun comes before the shop, so the player is led to finish it rather than
    // to buy another.
    if (const GameFieldObjectPtr house = getHouseUnderConstructionOnField()) {
        VantrelGUI::instance().showHelpArrowOnFieldObject(this, house, IsTutorialStep(this));
        return;
    }
    VantrelGUI::instance().openShopWindowOnTab(std::string(kHousesTab));
}

GameFieldObjectPtr MissionRequirementPopulation::getHouseUnderConstructionOnField() {
    return LastUnfinished(
        [](const LibraryItem& item) { return OnShopTab(item, &LibraryItemShopData::tabHouses); });
}

// Reports whether an arrow was shown. A house whose level is above the player's gives no reminder:
// with a minimum of 7, a player at level 6 sees none and one at level 7 does.
bool MissionRequirementPopulation::showHelpReminder() {
    const GameFieldObjectPtr house = getHouseUnderConstructionOnField();
    const int level = GameController::Current().playerSelf().level;
    if (!house || (house->libraryItem()->shopData && house->libraryItem()->shopData->minLevel > level)) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnFieldObject(this, house, false);
    return true;
}

} // namespace brumvale
