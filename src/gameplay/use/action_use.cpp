/*
 * Carries out a tap on a field object as a queued action. When queued, onActionInit claims
 * whatever is ready by changing the object's state, and starts the visible response. When its turn
 * comes, onActionStart checks that the claim still holds and begins the collection, or opens a
 * window for a building without one. onActionUpdate waits for the bubble, then onActionFinish
 * hands out the reward. A cancelled action puts the claimed state back, and onActionKilled
 * releases oil that was reserved but not spent.
 */
#include "gameplay/use/action_use.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/bonus_data.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/object/game_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/actions/action_manager.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "gameplay/use/action_use_warnings.h"
#include "missions/help/tutorial_arrow.h"
#include "shop/free_oil/free_oil_manager.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

void ShowHarvestStart(GameFieldObject& crop) {
    const LibraryItemGrowData& plant = *crop.libraryItem()->growData;
    // Only trees show their main fruit in the bubble; other plants, or a tree without a main
    // price, pass an empty name.
    const PriceVO* fruit =
        plant.plantType == Globals::TYPE_PLANT_TREE ? Globals::GetMainPrice(plant.bonus) : nullptr;
    crop.setStatePopUp(StatePopUp::ICON_DIG, StatePopUp::BG_BLUE, true, fruit ? fruit->item : "", true);
    crop.ShowStartHarvestAnimation();
    AudioManager::PlayClickCrop();
}

// With no blocking arrow, use is allowed and an optional arrow is dismissed. With one, only its
// target may be used, and a suspended arrow is brought back even if the tap is then refused.
bool ArrowAllowsUseOf(const GameFieldObjectPtr& object) {
    if (!BlockedByArrow()) {
        DismissOptionalArrow();
        return true;
    }
    TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
    if (arrow.Suspended()) {
        arrow.SetSuspended(false);
    }
    return arrow.IsTargetCorrect(object);
}

} // namespace

bool IsGrowing(const GameFieldObjectGrowData& growth) {
    return growth.state() == Globals::STATE_PLANT_GROWING ||
           growth.state() == Globals::STATE_PLANT_GROWING_REPEAT;
}

ActionUse::ActionUse(GameController& controller, const GameFieldObjectPtr& object,
                     bool canGenerateBonusForSafe)
    : _gameFieldObject(object), _gameController(controller),
      _canGenerateBonusForSafe(canGenerateBonusForSafe) {}

// ---- when it is queued

void ActionUse::onActionInit() {
    const GameFieldObjectPtr object = _gameFieldObject.lock();
    if (!object) {
        return;
    }
    // Claiming already at queue time keeps a second tap from collecting the same thing: its action
    // finds the state changed and gets None.
    _collection = Claim(*object);
    if (_collection == Collection::Harvest) {
        ShowHarvestStart(*object);
    } else if (_collection != Collection::None) {
        playSoundForGameFieldObject(*object);
        object->ShowBuildingPopAnimation();
        if (object->statePopUpIcon()) {
            object->statePopUpIcon()->animationFlip();
        } else {
            // There is no bubble to wait for, so the waiting step of onActionUpdate is skipped.
            _actionState = STATE_GENERATE_BONUSES;
        }
    } else if (object->growData() && IsGrowing(*object->growData())) {
        // Speeding up happens at once and does not wait for the queue; onActionStart later just
        // finishes such an action.
        _gameController->growSpeedUp(object);
    }
    // Read last, because ShowHarvestStart may have set the bubble that onActionUpdate must wait
    // for.
    _popUp = object->statePopUpIcon();
}

// Moves the object from its ready state to its collecting state and returns which kind was
// claimed. The first kind of data present decides: a building with friend data that is not ready
// yields None, even if its own production is complete.
ActionUse::Collection ActionUse::Claim(GameFieldObject& object) {
    if (GameFieldObjectFriendData* help = object.visitedFriendData()) {
        if (help->state() == BuildingState::FRIEND_READY_FOR_COLLECT) {
            help->setState(BuildingState::FRIEND_COLLECT_BONUS);
            return Collection::FriendHelp;
        }
    } else if (object.additionalBonus()) {
        if (object.additionalBonusState() == AdditionalBonusVO::STATE_BONUS_READY_FOR_COLLECT) {
            object.setAdditionalBonusState(AdditionalBonusVO::STATE_BONUS_COLLECT);
            return Collection::AdditionalBonus;
        }
    } else if (const GameFieldObjectBuildingDataPtr& building = object.buildingData()) {
        if (building->state() == BuildingState::PRODUCTION_COMPLETE) {
            building->setState(BuildingState::COLLECT_BONUS);
            return Collection::Output;
        }
    } else if (const GameFieldObjectGrowDataPtr& growth = object.growData()) {
        engine::LogInfo("Crop state {}", growth->state());
        // The test of the state keeps a crop that is already being harvested from being claimed
        // again.
        if (growth->isReady() && growth->state() != Globals::STATE_HARVESTING) {
            growth->setState(Globals::STATE_HARVESTING);
            return Collection::Harvest;
        }
    }
    return Collection::None;
}

// Tells whether the object is still in the state that Claim gave it. Time passes between queueing,
// start and end, and the object may change meanwhile, so each stage asks again before it acts.
// With no claim the answer is false.
bool ActionUse::HoldsClaim(const GameFieldObject& object) const {
    switch (_collection) {
    case Collection::FriendHelp:
        return object.visitedFriendData() &&
               object.visitedFriendData()->state() == BuildingState::FRIEND_COLLECT_BONUS;
    case Collection::AdditionalBonus:
        return object.additionalBonus() &&
               object.additionalBonusState() == AdditionalBonusVO::STATE_BONUS_COLLECT;
    case Collection::Output:
        return object.buildingData() && object.buildingData()->state() == BuildingState::COLLECT_BONUS;
    case Collection::Harvest:
        return object.growData() && object.growData()->state() == Globals::STATE_HARVESTING;
    default:
        return false;
    }
}

void ActionUse::playSoundForGameFieldObject(const GameFieldObject& object) {
    if (object.libraryItem()->isResidential()) {
        AudioManager::PlayClickHouse();
    } else {
        AudioManager::PlayClickIndustry();
    }
}

// ---- when its turn comes

void ActionUse::onActionStart() {
    const GameFieldObjectPtr object = _gameFieldObject.lock();
    if (!object || !ArrowAllowsUseOf(object)) {
        cancelAction();
        return;
    }
    engine::LogInfo("CLICKED  OBJ {} {}", object->isoY(), object->isoX());
    // From here the action stays open until onActionUpdate ends it. Without a claim it is
    // cancelled or finished right away.
    if (HoldsClaim(*object)) {
        StartCollection(object);
    } else if (object->visitedFriendData() || object->additionalBonus()) {
        cancelAction();
    } else {
        if (object->buildingData()) {
            OpenBuilding(object);
        } else if (!object->growData()) {
            AudioManager::PlayWrongAction();
        }
        // Safe to reach without a claim, since onActionFinish then returns before handing out
        // anything.
        finishAction();
    }
}

void ActionUse::StartCollection(const GameFieldObjectPtr& object) {
    if (_collection == Collection::Harvest) {
        StartHarvest(object);
        return;
    }
    if (_collection == Collection::FriendHelp) {
        engine::LogInfo("Сбор бонуса с постройки посещенной другом");
    } else if (_collection == Collection::AdditionalBonus) {
        engine::LogInfo("Сбор бонуса за красоту");
    } else {
        engine::LogInfo("Сбор бонуса с постройки");
        // Of the three kinds handled here, only a building's output is checked for room in the
        // inventory.
        if (!_gameController->CheckCanFitBonusesInInventory(*object, false)) {
            Refuse();
            return;
        }
    }
    AudioManager::PlayCollectBuildingBonus();
}

void ActionUse::StartHarvest(const GameFieldObjectPtr& crop) {
    GameController& game = *_gameController;
    // Both checks come before the reservation, so a refused harvest never holds oil.
    if (!game.CheckCanFitBonusesInInventory(*crop, false) || !game.HasOilForHarvest()) {
        Refuse();
        return;
    }
    if (!game.GetFreeOilManager().IsActive() && Globals::HarvestCostOil > 0) {
        // The amount is remembered, not just the fact, so that onActionKilled gives back exactly
        // what was reserved here. When oil is free or the cost is zero it stays 0 and nothing is
        // released later.
        _reservedOil = Globals::HarvestCostOil;
        crop->growData()->IsOilReserved = true;
        game.reserveValue(Globals::RESOURCE_OIL, _reservedOil);
        BonusManager::Instance().addFlyingValueTextFromSprite(Globals::RESOURCE_OIL, -_reservedOil, *crop);
    }
    AudioManager::PlayHarvestCrop();
}

void ActionUse::OpenBuilding(const GameFieldObjectPtr& building) {
    const GameFieldObjectBuildingData& data = *building->buildingData();
    const bool underConstruction =
        data.state() == BuildingState::NEW || data.state() == BuildingState::UPGRADING;
    // Only factories and generators have production that can be sped up; a tap on another
    // producing building just plays the wrong-action sound.
    const bool producing = data.state() == BuildingState::PRODUCTION &&
                           (data.IsFactory() || data.buildingType() == BuildingType::GENERATOR);
    if (underConstruction || producing) {
        AudioManager::PlayClick();
        engine::Log(engine::LogLevel::Info, producing ? "Открываем окно ускорения производства"
                                                      : "Открываем окно ускорения постройки");
        VantrelGUI::instance().openBuildingSpeedUpWindow(building);
    } else if (data.state() == BuildingState::READY_FOR_OPENING) {
        engine::LogInfo("Торжественное открытие новой постройки");
        _gameController->openBuilding(building);
    } else {
        AudioManager::PlayWrongAction();
    }
}

void ActionUse::Refuse() {
    // Must come before the cancel, because the warning is built from the object and the
    // controller, which onActionKilled lets go.
    startActionUseWarning();
    cancelAction();
}

void ActionUse::startActionUseWarning() {
    ActionManager::instance().startAction(
        std::make_shared<ActionUseWarnings>(*_gameController, _gameFieldObject.lock()),
        Globals::USE_ACTION_QUEUE, true);
}

// Takes one step per call. If the bubble is done in one update, the next only marks the action as
// finished and the one after ends it. An action without a bubble starts one step further on and
// ends in its second update.
void ActionUse::onActionUpdate() {
    if (_actionState == STATE_ACTION_FINISHED) {
        finishAction();
    } else if (_actionState == STATE_GENERATE_BONUSES) {
        _actionState = STATE_ACTION_FINISHED;
    } else if (const auto popUp = _popUp.lock(); !popUp || !popUp->parent() || popUp->progress() >= 1) {
        // Entering build mode takes the bubble away; waiting for it then would hold up the queue for good.
        _actionState = STATE_GENERATE_BONUSES;
    }
}

// ---- when it ends

void ActionUse::onActionFinish() {
    const GameFieldObjectPtr object = _gameFieldObject.lock();
    // If the claim was lost meanwhile, no reward is given, and oil reserved for a harvest stays
    // recorded for onActionKilled to release.
    if (!object || !HoldsClaim(*object)) {
        return;
    }
    GameController& game = *_gameController;
    if (_collection == Collection::FriendHelp) {
        game.onBuildingFriendBonusCollect(object);
    } else if (_collection == Collection::AdditionalBonus) {
        if (object->additionalBonus()->type == AdditionalBonusVO::TYPE_BONUS_FOR_BEAUTY) {
            game.onBeautyBonusCollect(object);
        }
    } else if (_collection == Collection::Output) {
        game.onBuildingBonusCollect(object);
        if (_canGenerateBonusForSafe) {
            game.GetSafeManager().OnObjectActionPerformed(object, object->buildingData()->OperationTime());
        }
    } else {
        // Cleared before the harvest, so that onActionKilled does not release oil that now belongs
        // to it.
        _reservedOil = 0;
        game.OnHarvest(object);
    }
}

void ActionUse::onActionCanceled() {
    AudioManager::PlayWrongAction();
    restoreGameFieldObjectState();
}

// Undoes Claim by returning the object to its ready state, so that it can be tapped again. If the
// object has moved on from the claimed state, it is left alone.
void ActionUse::restoreGameFieldObjectState() {
    const GameFieldObjectPtr object = _gameFieldObject.lock();
    if (!object || !HoldsClaim(*object)) {
        return;
    }
    object->statePopUpRestore();
    if (_collection == Collection::FriendHelp) {
        object->visitedFriendData()->setState(BuildingState::FRIEND_READY_FOR_COLLECT);
    } else if (_collection == Collection::AdditionalBonus) {
        object->setAdditionalBonusState(AdditionalBonusVO::STATE_BONUS_READY_FOR_COLLECT);
    } else if (_collection == Collection::Output) {
        object->buildingData()->setState(BuildingState::PRODUCTION_COMPLETE);
    } else {
        // Takes away the digging bubble that ShowHarvestStart put up.
        object->setStatePopUp(StatePopUp::ICON_NONE);
        object->growData()->setState(Globals::STATE_PLANT_GROWED);
        // Clears only the mark on the crop; the reserved amount itself is released in
        // onActionKilled.
        object->growData()->IsOilReserved = false;
    }
}

void ActionUse::onActionKilled() {
    // The harvest did not take place after all: the crop was destroyed meanwhile, say.
    if (_reservedOil > 0 && _gameController) {
        // The exchange zeroes the amount as it is passed on, so a second call cannot release it
        // twice.
        _gameController->cancelReserve(Globals::RESOURCE_OIL, std::exchange(_reservedOil, 0));
    }
    _gameFieldObject.reset();
    _gameController = nullptr;
}

} // namespace brumvale
