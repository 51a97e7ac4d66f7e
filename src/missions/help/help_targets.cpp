/*
 * Finds what a requirement's help can point at, a HUD button by its path or an object on the
 * field, and passes it to the interface to put an arrow there. The functions keep no state between
 * calls. A missing target comes back as null, false, an empty list or nullopt, so that a caller
 * can try something else.
 */
#include "missions/help/help_targets.h"

#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "content/records/constants.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

#include <array>
#include <utility>

namespace brumvale {

bool LeadHomeFromFriend(MissionRequirement* requirement) {
    if (!GameController::Current().isVisitingFriend()) {
        return false;
    }
    TutorialManager::instance().showReturnFromFriendButton(requirement);
    return true;
}

engine::Node* FindInterfaceObject(std::string_view path) {
    // For "UseMode/ShopButton" the slash is at 7: "UseMode" is looked up on the HUD, then
    // "ShopButton" under it.
    const std::size_t slash = path.find('/');
    engine::Node* top = UserInterface::Instance().HudLayer().FindByName(path.substr(0, slash));
    // A path without a slash is a single name and ends here; npos + 1 wraps to 0, so the last line
    // would look for the same name again under the node just found.
    if (!top || slash == std::string_view::npos) {
        return top;
    }
    return top->Find(path.substr(slash + 1));
}

bool ShowArrowOnHud(MissionRequirement* requirement, std::string_view path, TargetTypeEnum targetType,
                    bool obligatory, RotationEnum rotation) {
    engine::Node* button = FindInterfaceObject(path);
    if (!button) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnGUIObject(requirement, button, targetType, obligatory, rotation);
    return true;
}

bool ShowArrowOnObject(MissionRequirement* requirement, const GameFieldObjectPtr& object, bool obligatory) {
    if (!object) {
        return false;
    }
    VantrelGUI::instance().showHelpArrowOnFieldObject(requirement, object, obligatory);
    return true;
}

GameFieldObjects PlacedObjects(const LibraryItem& item) {
    GameFieldObjects placed;
    for (GameFieldObject* object : item.linkedObjects<GameFieldObject>()) {
        placed.push_back(object->SharedAs<GameFieldObject>());
    }
    return placed;
}

GameFieldObjects PlacedObjectsOfChain(const LibraryItemPtr& item) {
    GameFieldObjects placed;
    // A null item gives an empty list, so a caller can pass on a failed catalogue lookup untested.
    if (!item) {
        return placed;
    }
    for (const LibraryItemPtr& level : item->ThisAndLaterLevels()) {
        const GameFieldObjects objects = PlacedObjects(*level);
        placed.insert(placed.end(), objects.begin(), objects.end());
    }
    return placed;
}

void TruckerSays(const std::string& text) {
    VantrelGUI::instance().openMessageWindow({}, text, std::string(NPC::TRUCKER), true);
}

GameFieldObjectPtr FindFirstGarage() {
    return GameController::Current().field().GetObjectByLibraryItem(GameConstants::BUILDING_GARAGE_L1, true);
}

std::optional<std::string> ShopTabOfSmartGroup(std::string_view group) {
    // Several groups may lead to one tab: DECOR, DECOR_1, STONES and TREES all give "decoration".
    // A new group with a tab needs a row here, and the array's size of 6 has to grow with it.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kTabs{{
        {SmartGroup::RESIDENTIAL, "houses"},
        {SmartGroup::COMMERCE, "commerce"},
        {SmartGroup::DECOR, "decoration"},
        {SmartGroup::DECOR_1, "decoration"},
        {SmartGroup::STONES, "decoration"},
        {SmartGroup::TREES, "decoration"},
    }};
    for (const auto& [name, tab] : kTabs) {
        if (name == group) {
            return std::string(tab);
        }
    }
    return std::nullopt;
}

} // namespace brumvale
