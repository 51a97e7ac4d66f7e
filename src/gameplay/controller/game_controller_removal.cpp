/*
 * Takes objects off the field, either destroying them or moving them to the warehouse. Each action
 * first asks its own check, which can answer silently or give the player feedback. It then empties
 * the hand, charges oil unless oil is free, hands out finished production and reports the object
 * id, before a shared helper removes the object. The last two methods resume a blocked tutorial
 * step and show the move lesson once.
 */
#include "content/catalogue/library_item.h"
#include "content/catalogue/modifier_data.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/inventory.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/storage/local_storage.h"
#include "gameplay/common/dust.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/requirements/building_requirements.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

constexpr float kDustDelaySeconds = 1.0f;
constexpr const char* kMoveTutorialKey = "MoveTutorialShown";

/// Always false.
bool Refuse(bool interactive, const std::string& reason = {}) {
    // A silent query skips both the speech and the sound; a refusal without a reason gives only
    // the sound.
    if (interactive) {
        if (!reason.empty()) {
            NpcSays(NPC::FOREMAN, reason);
        }
        AudioManager::PlayWrongAction();
    }
    return false;
}

bool IsFactory(const GameFieldObject& object) {
    return object.buildingData() && object.buildingData()->IsFactory();
}

bool IsRoadInUse(const GameFieldObject& object) {
    return object.isRoad() && object.roadData()->canNotDelete();
}

bool IsLastOfItsChain(const GameController& game, const GameFieldObjectPtr& object) {
    // The ledger does not count an object while it is lifted off the field.
    const int lifted = game.objectInHand() == object ? 1 : 0;
    // Below two means that removing this object would leave none. With one standing the sum is 1 +
    // 0, so it is the last; with one standing and another in hand it is 1 + 1 = 2, and the lifted
    // one may go.
    return game.getResourceValueTotalWithChilds(object->libraryItem()->id, true) + lifted < 2;
}

bool IsStorable(const GameFieldObject& object) {
    const auto& modifiers = object.libraryItem()->modifierData;
    // Missing modifier data or a warehouse2Capacity of zero or more rules storage out. Buildings
    // must also agree themselves, while an object without building data needs only the first test.
    return modifiers && modifiers->warehouse2Capacity < 0 &&
           (!object.buildingData() || object.buildingData()->canMoveToWarehouse());
}

bool CheckOil(const GameController& game, int cost, bool interactive) {
    // Active free oil makes the cost irrelevant; otherwise a balance equal to the cost is enough.
    if (game.GetFreeOilManager().IsActive() || game.getResourceValue(Globals::RESOURCE_OIL) >= cost) {
        return true;
    }
    if (interactive) {
        UserInterface::Instance().ShowBuyOilWindow(false);
    }
    return false;
}

void HandOutFinishedProduction(GameController& game, const GameFieldObjectPtr& object) {
    // Both callers run this before RemoveForGood, so a finished batch is collected while the
    // building still stands.
    if (IsFactory(*object) && object->buildingData()->state() == BuildingState::PRODUCTION_COMPLETE) {
        game.onBuildingBonusCollect(object);
    }
}

// Common end of both removal paths. The field lets go of the object before the controller is told
// and before kill(); the modes are reset last, which puts the player back in normal use.
void RemoveForGood(GameController& game, const GameFieldObjectPtr& object) {
    game.field().removeObject(object);
    game.onFieldObjectRemoved(object, true);
    object->kill();
    game.setBuildMode(Globals::BUILD_MODE_NONE);
    game.setGameMode(Globals::MODE_USE);
}

} // namespace

// Tests run from the object itself down to the oil price, so the window for buying oil opens only
// when nothing else stands in the way.
bool GameController::canDestroyObject(const GameFieldObjectPtr& object, bool interactive) {
    if (isSystemObject(*object)) {
        return Refuse(interactive, VantrelTexts::TXT_CANT_DESTROY_SYSTEM_OBJECT);
    }
    if (!checkModifiers(object->libraryItem(), true, interactive, false)) {
        return Refuse(interactive);
    }
    if (IsFactory(*object) && IsLastOfItsChain(*this, object)) {
        if (interactive) {
            NpcSays(NPC::FOREMAN, VantrelTexts::TXT_CANT_DESTROY_PRODUCE_BUILDING);
        }
        return false;
    }
    if (IsRoadInUse(*object)) {
        engine::LogWarning("Cant destroy road which contain vehicle.");
        return Refuse(interactive);
    }
    return CheckOil(*this, Globals::DestroyCostOil, interactive);
}

void GameController::destroyObject(GameFieldObjectPtr object) {
    VantrelGUI::instance().killHelpArrow();
    if (!canDestroyObject(object, true)) {
        return;
    }
    // Whatever is in hand goes back first, and the rest of the method works on the object
    // tmpObject then refers to. In road mode the hand is left alone.
    if (_objectInHand && _buildMode != Globals::BUILD_MODE_ROAD) {
        returnAndReleaseObjectInHand();
        object = tmpObject.lock();
    }
    AudioManager::PlayDestroyObject();
    BonusManager& bonuses = BonusManager::Instance();
    if (const int cost = Globals::DestroyCostOil; cost > 0) {
        bonuses.addFlyingValueTextFromSprite(Globals::RESOURCE_OIL, -cost, *object);
        if (!_freeOilManager->IsActive()) {
            modifyResourceValue(Globals::RESOURCE_OIL, -cost);
        }
    }
    bonuses.GenerateBonuses({{Globals::RESOURCE_EXPERIENCE, Globals::EXP_FOR_DESTROYING}},
                            BonusManager::FieldToGui(*object));
    // Collecting, reporting, the mission update and the dust all use the object, so they come
    // before RemoveForGood kills it.
    HandOutFinishedProduction(*this, object);
    Report(Packet::METHOD_DESTROY_FIELD_OBJECT, {{Packet::FIELD_OID, object->objectId()}, Optime()});
    MissionManager::Current().onObjectDestroyed(object);
    ShowDust(*object, kDustDelaySeconds);
    RemoveForGood(*this, object);
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

bool GameController::canMoveToWarehouse(const GameFieldObjectPtr& object, bool interactive) {
    const LibraryItemPtr& item = object->libraryItem();
    if (!IsStorable(*object)) {
        return Refuse(interactive, VantrelTexts::TXT_CANT_MOVE_SYSTEM_OBJECT);
    }
    if (isSystemObject(*object)) {
        return Refuse(interactive, VantrelTexts::TXT_CANT_DESTROY_SYSTEM_OBJECT);
    }
    if (!CheckCanAddMoreToInventory(item, 1, interactive) || !checkModifiers(item, true, interactive, true) ||
        IsRoadInUse(*object)) {
        return Refuse(interactive);
    }
    return CheckOil(*this, static_cast<int>(item->movePrice), interactive);
}

void GameController::moveObjectToWarehouseFromField(GameFieldObjectPtr object) {
    if (!canMoveToWarehouse(object, true)) {
        return;
    }
    if (_objectInHand) {
        returnAndReleaseObjectInHand();
        object = tmpObject.lock();
    }
    // Bound only now because object may have been replaced just above, and the price and id must
    // come from the one being stored.
    const LibraryItem& item = *object->libraryItem();
    BonusManager& bonuses = BonusManager::Instance();
    if (const int cost = static_cast<int>(item.movePrice); cost > 0 && !_freeOilManager->IsActive()) {
        modifyResourceValue(Globals::RESOURCE_OIL, -cost);
        bonuses.addFlyingValueTextFromSprite(Globals::RESOURCE_OIL, -cost, *object);
    }
    // Items with building data are credited under the id from Inventory::FinishedId, others under
    // their plain catalogue id.
    const std::string inventoryId = item.buildingData ? Inventory::FinishedId(item.id) : item.id;
    bonuses.GenerateBonuses({{inventoryId, 1}}, BonusManager::FieldToGui(*object), 1, false);
    AudioManager::PlayDestroyObject();
    HandOutFinishedProduction(*this, object);
    Report(Packet::METHOD_MOVE_TO_WAREHOUSE, {{Packet::FIELD_OID, object->objectId()}, Optime()});
    RemoveForGood(*this, object);
}

void GameController::ContinueDestroyStonesTutorial() {
    const VantrelGUI& gui = VantrelGUI::instance();
    if (!BlockedByArrow()) {
        return;
    }
    // The cast gives null when the arrow belongs to another kind of requirement, and then no help
    // is shown.
    if (auto* requirement =
            dynamic_cast<MissionRequirementDestroyObject*>(gui.tutorialArrow().Requirement())) {
        requirement->showHelp();
    }
}

void GameController::CheckAndShowMoveTutorial() {
    // The flag is written only after the lesson is shown, so a call made before the tutorial is
    // complete leaves it open for a later one.
    if (LocalStorage::GetString(kMoveTutorialKey) != "true" && MissionManager::Current().tutorialComplete) {
        UserInterface::Instance().ShowAnimatedTutorial("MoveObject");
        LocalStorage::SetString(kMoveTutorialKey, "true");
    }
}

} // namespace brumvale
