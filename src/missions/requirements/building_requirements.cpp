/*
 * Keeps count for tasks about buildings, crops and destroyed objects, and guides the player to
 * them. Counts are filled in or recounted from what stands on the field and what the library's
 * items allow. Help for buildings and crops follows one pattern: lead the player home from a
 * friend, look for a fitting object, point an arrow at it, and otherwise open the shop or the
 * inventory. Reminders are the quieter form: they point at an object or return false, and open no
 * window.
 */
#include "missions/requirements/building_requirements.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/records/constants.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/mission/mission.h"
#include "missions/requirements/requirement_marks.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"
#include "windows/buy_items/buy_items_window.h"
#include "windows/common/building_windows.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace brumvale {
namespace {

constexpr StaticId kStonePrefix = "stone_";
// The prefix has 6 characters, so an id needs at least 2 more to count: "stone_12" does, "stone_1"
// does not.
constexpr std::size_t kShortestStoneId = 8;

bool IsFinished(const GameFieldObject& object) {
    return object.buildingData() && object.isModifiersActiveFinished();
}

bool InState(const GameFieldObject& building, int state) {
    return building.buildingData() && building.buildingData()->state() == state;
}

int PlayerLevel() {
    return GameController::Current().playerSelf().level;
}

LibraryItemPtr ItemOf(const std::optional<std::string>& id) {
    return Library::instance().getItemById(id);
}

} // namespace

// ---- finishing buildings

void MissionRequirementFinishBuilding::onMissionStarted() {
    // True spares a building still under construction: finishing it can yet fulfil the task, so
    // the count is not filled in.
    correctCntByLimitOfItem(true);
}

// Fills the count when the item's limit leaves nothing more to build. With a limit of 1, a counter
// of 1 and no site, a need of 1 sets cnt to 1 and gives true. An unknown item, a limit of 0 or a
// counter below the limit changes nothing.
bool MissionRequirementFinishBuilding::correctCntByLimitOfItem(bool withUnderConstructions) {
    const LibraryItemPtr item = ItemOf(id);
    if (!item || item->limit() == 0 || item->counter < item->limit() ||
        (withUnderConstructions && getBuildingUnderConstructionByLibraryItem(*item))) {
        return false;
    }
    cnt = static_cast<std::uint32_t>(std::max(_cntNeeded, 0));
    MarkMissionModifiedAndUpdateOnServer(*this);
    return true;
}

GameFieldObjectPtr
MissionRequirementFinishBuilding::getBuildingUnderConstructionById(const std::string& itemId) {
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    return item ? getBuildingUnderConstructionByLibraryItem(*item) : nullptr;
}

// Here itemId names the level to be reached, and the search is for placed objects of its parent.
// Null when the item has no parent, no such object is placed, or checkLevel is set and the player
// is below the shop's minimum level.
GameFieldObjectPtr MissionRequirementFinishBuilding::getCanUpgradeBuildingById(const std::string& itemId,
                                                                               bool checkLevel) {
    const Library& library = Library::instance();
    const LibraryItemPtr item = library.getItemById(itemId);
    if (!item || !item->parent_id) {
        return nullptr;
    }
    if (checkLevel && item->shopData && item->shopData->minLevel > PlayerLevel()) {
        return nullptr;
    }
    const LibraryItemPtr parent = library.getItemById(*item->parent_id);
    const GameFieldObjects placed = parent ? PlacedObjects(*parent) : GameFieldObjects{};
    if (placed.empty()) {
        return nullptr;
    }
    // The last finished object in the list wins; if none is finished the first is returned, so
    // callers can get an unfinished building.
    const auto finished = std::find_if(placed.rbegin(), placed.rend(),
                                       [](const GameFieldObjectPtr& object) { return IsFinished(*object); });
    return finished != placed.rend() ? *finished : placed.front();
}

void MissionRequirementFinishBuilding::showHelp() {
    const bool tutorial = IsTutorialStep(this);
    if (LeadHomeFromFriend(this) || !id) {
        return;
    }
    correctCntByLimitOfItem(true);
    if (isFulfilled()) {
        return;
    }
    GameFieldObjectPtr site = getBuildingUnderConstructionById(*id);
    // A site already begun goes before a new upgrade. The level is not checked here, so the arrow
    // can point at a building whose next level is still locked for the player.
    if (!site) {
        site = getCanUpgradeBuildingById(*id, false);
    }
    IWindow* top = WindowsManager::Instance().WindowOnTop();
    if (auto* upgrade = dynamic_cast<IWindowFieldObjectUpgrade*>(top); upgrade && site) {
        // The window gets the arrow only if it belongs to this very site; one for another object
        // falls through to the arrow on the field.
        if (upgrade->GetGameFieldObject() == site) {
            upgrade->ShowHelpOnUpgradeButton(this, tutorial);
            return;
        }
    } else if (auto* buyItems = dynamic_cast<BuyItemsWindow*>(top); buyItems && site) {
        if (buyItems->GetGameFieldObject() == site) {
            buyItems->ShowHelpArrowAuto(this, tutorial);
            return;
        }
    }
    if (ShowArrowOnObject(this, site, tutorial)) {
        return;
    }
    GameController& game = GameController::Current();
    if (game.objectInHand()) {
        // The player is placing something: a window opened over it would take it out of their hand.
        tryShowOnTutorialCoords();
        return;
    }
    if (!tutorial && game.getResourceValue(*id) > 0) {
        VantrelGUI::instance().openInventoryWindow(*id, this);
    } else {
        VantrelGUI::instance().openShopWindow(*id, this, true, false);
    }
}

// Unlike showHelp, this checks the player's level before it offers an upgrade, and stays silent
// while the site is in one of three states: UPGRADING, NEW or BUILDED.
bool MissionRequirementFinishBuilding::showHelpReminder() {
    if (!id) {
        return false;
    }
    GameFieldObjectPtr site = getBuildingUnderConstructionById(*id);
    if (!site) {
        site = getCanUpgradeBuildingById(*id, true);
    }
    if (!site || InState(*site, BuildingState::UPGRADING) || InState(*site, BuildingState::NEW) ||
        InState(*site, BuildingState::BUILDED)) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnFieldObject(this, site, false);
    return true;
}

// Buildings finished before the mission began count too, so the field is counted at once.
void MissionRequirementHaveFinishedBuilding::onMissionStarted() {
    if (update()) {
        MarkMissionModified(*this, false);
    }
}

// Recounts from the field instead of adding, so the count can fall as well as rise: with cnt at 2
// and one finished building left, it becomes 1 and the result is true. Marking the mission is left
// to the caller.
bool MissionRequirementHaveFinishedBuilding::update() {
    const GameFieldObjects placed = PlacedObjectsOfChain(ItemOf(id));
    const auto finished = static_cast<std::uint32_t>(
        std::ranges::count_if(placed, [](const GameFieldObjectPtr& object) { return IsFinished(*object); }));
    if (finished == cnt) {
        return false;
    }
    cnt = finished;
    return true;
}

// ---- items that waiting buildings lack

MissionRequirement& MissionRequirementNeedFinishBuildingItem::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    if (!reqType.ends_with(ENDING_BY_IDS)) {
        throw std::runtime_error("Unknown requirement ending " + reqType);
    }
    const pugi::xml_attribute value = node.attribute("value");
    if (!value) {
        return *this;
    }
    std::string list = value.value();
    // Either sign separates ids: "brick|glass,,nail" gives three, as the empty piece is skipped.
    std::ranges::replace(list, '|', ',');
    std::vector<std::string> ids;
    for (std::string& each : StringUtils::Split(list, ',')) {
        if (each.empty()) {
            continue;
        }
        if (!Library::instance().getItemById(each)) {
            throw std::runtime_error("Item not found in library '" + each + "'");
        }
        ids.push_back(std::move(each));
    }
    // A list without a single id leaves _ids unset, which Update takes as every item counting.
    if (!ids.empty()) {
        _ids = std::move(ids);
    }
    return *this;
}

// Sets the count to the number of items lacking, and gives true only when that number rises from
// below the need to reach it. With a need of 5 and cnt at 3, lacking 4 of one item and 2 of
// another sets cnt to 6 and gives true; the same call again gives false.
bool MissionRequirementNeedFinishBuildingItem::Update(const FinishBuildingHelper::ItemCounts& items) {
    std::int64_t missing = 0;
    std::vector<std::string> lacking;
    for (const auto& [itemId, count] : items) {
        if (!_ids || std::ranges::find(*_ids, itemId) != _ids->end()) {
            missing += count;
            lacking.push_back(itemId);
        }
    }
    // One lacking item is drawn at each call and written over the whole payload; with nothing
    // lacking, the old payload stays.
    if (!lacking.empty() && mission) {
        const int pick = engine::RandomRange(0, static_cast<int>(lacking.size()));
        mission->payload = "bonus=" + lacking[static_cast<std::size_t>(pick)];
    }
    // Must be taken before cnt is overwritten. The std::cmp functions compare signed with unsigned
    // by value, so a negative need is not read as a huge one.
    const bool wasShort = std::cmp_less(cnt, _cntNeeded);
    cnt = static_cast<std::uint32_t>(std::clamp<std::int64_t>(missing, 0, UINT32_MAX));
    return wasShort && std::cmp_greater_equal(cnt, _cntNeeded);
}

// ---- collecting a building's output

bool MissionRequirementCollectBonus::isApplicable(const GameFieldObject& fieldObject) const {
    // A building upgraded from the wanted one counts as well: for the id "mill_1", an object
    // "mill_3" whose parents are "mill_2" and then "mill_1" matches at the second step. Without a
    // match the base class decides.
    if (id && !id->empty() && fieldObject.libraryItem()->id != *id) {
        const Library& library = Library::instance();
        std::vector<const LibraryItem*> seen;
        // The list of levels seen ends the walk if the parent ids form a loop.
        for (const LibraryItem* level = library.getItemById(fieldObject.libraryItem()->parent_id).get();
             level && std::ranges::find(seen, level) == seen.end();
             level = library.getItemById(level->parent_id).get()) {
            if (level->id == *id) {
                return true;
            }
            seen.push_back(level);
        }
    }
    return AbstractMissionRequirementForFieldObject::isApplicable(fieldObject);
}

// Walks from the back and stops at the first building with finished output. The fallback is
// overwritten at each step, so it ends as the front building. For working A, ready B and working C
// the arrow goes to B; with none ready it goes to A, or nowhere if onlyReady is set.
GameFieldObjectPtr MissionRequirementCollectBonus::ShowArrowOnBest(const GameFieldObjects& buildings,
                                                                   bool onlyReady) {
    GameFieldObjectPtr chosen;
    GameFieldObjectPtr firstPlaced;
    for (auto each = buildings.rbegin(); each != buildings.rend() && !chosen; ++each) {
        if (!(*each)->buildingData()) {
            continue;
        }
        if (InState(**each, BuildingState::PRODUCTION_COMPLETE)) {
            chosen = *each;
        }
        firstPlaced = *each;
    }
    if (!chosen && !onlyReady) {
        chosen = firstPlaced;
    }
    if (chosen) {
        VantrelGUI::instance().showHelpArrowOnFieldObject(this, chosen, IsTutorialStep(this));
    }
    return chosen;
}

GameFieldObjectPtr MissionRequirementCollectBonus::showArrowOnBuildingById(const std::string& itemId,
                                                                           bool onlyReady) {
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    const int type = item && item->buildingData ? item->buildingData->buildingType : 0;
    if (type != BuildingType::GENERATOR && type != BuildingType::PRODUCTION &&
        type != BuildingType::PACKAGING_PLANT) {
        return nullptr;
    }
    return ShowArrowOnBest(PlacedObjects(*item), onlyReady);
}

GameFieldObjectPtr MissionRequirementCollectBonus::showArrowOnBuildingIncludeChild(const std::string& itemId,
                                                                                   bool onlyReady) {
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    if (!item) {
        return nullptr;
    }
    // The first level that gives an arrow wins. Without onlyReady, a working building of an
    // earlier level therefore goes before a ready one of a later level.
    for (const LibraryItemPtr& level : item->ThisAndLaterLevels()) {
        if (GameFieldObjectPtr shown = showArrowOnBuildingById(level->id, onlyReady)) {
            return shown;
        }
    }
    return nullptr;
}

GameFieldObjectPtr MissionRequirementCollectBonus::showArrowOnGeneratorBuildingBySG(const std::string& group,
                                                                                    bool onlyReady) {
    GameFieldObjects members;
    for (const GameFieldObjectPtr& object : GameController::Current().field().children()) {
        if (object->buildingData() && object->libraryItem()->checkSmartGroup(group)) {
            members.push_back(object);
        }
    }
    return ShowArrowOnBest(members, onlyReady);
}

GameFieldObjectPtr MissionRequirementCollectBonus::ShowArrowByIdOrGroup(bool onlyReady) {
    if (id) {
        return showArrowOnBuildingIncludeChild(*id, onlyReady);
    }
    if (smartGroup) {
        return showArrowOnGeneratorBuildingBySG(*smartGroup, onlyReady);
    }
    throw std::logic_error("id and smartGroup is null");
}

void MissionRequirementCollectBonus::showHelp() {
    if (LeadHomeFromFriend(this) || ShowArrowByIdOrGroup(false)) {
        return;
    }
    VantrelGUI& gui = VantrelGUI::instance();
    // The group can be dereferenced below: with neither an id nor a group, ShowArrowByIdOrGroup
    // has thrown already.
    if (id) {
        gui.openShopWindow(*id, nullptr, true, false);
    } else if (const std::optional<std::string> tab = ShopTabOfSmartGroup(*smartGroup)) {
        gui.openShopWindowOnTab(*tab);
    }
}

bool MissionRequirementCollectBonus::showHelpReminder() {
    return ShowArrowByIdOrGroup(true) != nullptr;
}

// ---- harvesting

GameFieldObjectPtr MissionRequirementHarvest::getPlantOnFieldById(const std::string& itemId) {
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    GameFieldObjectPtr first;
    for (const GameFieldObjectPtr& object : item ? PlacedObjects(*item) : GameFieldObjects{}) {
        if (!object->growData()) {
            continue;
        }
        // A ripe plant is returned at once; a growing one is only remembered, so help has
        // something to point at while nothing is ripe.
        if (object->growData()->isReady()) {
            return object;
        }
        if (!first) {
            first = object;
        }
    }
    return first;
}

void MissionRequirementHarvest::showHelp() {
    if (LeadHomeFromFriend(this) || !id || !ItemOf(id)) {
        return;
    }
    if (!ShowArrowOnObject(this, getPlantOnFieldById(*id), false)) {
        VantrelGUI::instance().openShopWindow(*id, nullptr, true, false);
    }
}

bool MissionRequirementHarvest::showHelpReminder() {
    const LibraryItemPtr item = ItemOf(id);
    if (!item) {
        return false;
    }
    const GameFieldObjects placed = PlacedObjects(*item);
    // Only ripe plants count here, so the reminder stays silent while all are growing. It searches
    // from the back, whereas getPlantOnFieldById starts at the front.
    const auto ripe = std::find_if(placed.rbegin(), placed.rend(), [](const GameFieldObjectPtr& object) {
        return object->growData() && object->growData()->isReady();
    });
    return ripe != placed.rend() && ShowArrowOnObject(this, *ripe, false);
}

// ---- destroying

int MissionRequirementDestroyObject::numOfStonesOnField() {
    int stones = 0;
    for (const LibraryItemPtr& item : Library::instance().items()) {
        if (item->id.size() >= kShortestStoneId && item->id.starts_with(kStonePrefix)) {
            stones += static_cast<int>(item->linkedObjects<GameFieldObject>().size());
        }
    }
    return stones;
}

GameFieldObjectPtr MissionRequirementDestroyObject::getFieldObjectById(const std::string& itemId) {
    // Only the item itself: destroying a later level of it does not count.
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    const GameFieldObjects placed = item ? PlacedObjects(*item) : GameFieldObjects{};
    return placed.empty() ? nullptr : placed.back();
}

bool MissionRequirementDestroyObject::isFulfilled() const {
    // For stones this const query can change the requirement: the need may be lowered, never
    // raised, and stays so for later calls.
    if (smartGroup == SmartGroup::STONES) {
        const int stones = numOfStonesOnField();
        if (std::cmp_less(static_cast<std::int64_t>(stones) + cnt, _cntNeeded)) {
            // Fewer stones are left than were asked for: ask only for those.
            const_cast<int&>(_cntNeeded) = stones; // NOLINT(cppcoreguidelines-pro-type-const-cast)
        }
    }
    return AbstractMissionRequirementForFieldObject::isFulfilled();
}

// Leads through the job one step per call, by what the player is doing now: the Edit button
// outside build mode, then the object to take, then the Destroy button once something is in hand.
// When the task is fulfilled the arrow goes to the Missions button, or nowhere while build mode is
// on.
void MissionRequirementDestroyObject::showHelp() {
    if (LeadHomeFromFriend(this)) {
        return;
    }
    engine::LogInfo("Destroy object show help");
    const bool tutorial = IsTutorialStep(this);
    const GameController& game = GameController::Current();
    const bool building = game.gameMode() == VantrelGlobals::MODE_BUILD;
    if (isFulfilled()) {
        if (!building) {
            engine::LogInfo("Destroy object show help: Missions button");
            ShowArrowOnHud(this, "UseMode/MissionsButton", TargetTypeEnum::MissionsButton, tutorial);
        }
    } else if (building && game.objectInHand()) {
        engine::LogInfo("Destroy object show help: Destroy button");
        ShowArrowOnHud(this, "BuildingModeBar/ActionsPanel/DestroyButton", TargetTypeEnum::BuildDestroyButton,
                       _obligatory || tutorial);
    } else if (building) {
        engine::LogInfo("Destroy object show help: Take object");
        GameFieldObjectPtr target;
        if (id) {
            target = getFieldObjectById(*id);
        } else if (smartGroup) {
            target = getRandomObjectForSmartGroup();
        } else {
            throw std::logic_error("id and smartGroup parameters is null");
        }
        ShowArrowOnObject(this, target, tutorial);
    } else {
        engine::LogInfo("Destroy object show help: Edit button");
        ShowArrowOnHud(this, "UseMode/EditButton", TargetTypeEnum::BuildButton, tutorial);
    }
}

} // namespace brumvale
