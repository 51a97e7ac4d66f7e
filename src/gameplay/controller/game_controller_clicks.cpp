/*
 * Turns taps and press-and-hold gestures on the field into windows, sounds, queued actions or a
 * building in the hand. A tap enters through OnViewPortClick, which routes it by visit and game
 * mode to a vehicle, a field object or the build tools; field objects are then sorted by what
 * waits on them. A hold runs on its own countdown and ends by lifting the object and setting
 * CancelClick, so that the same gesture is not also taken as a tap. Both ways share the object in
 * hand, the game mode and the limits set by the tutorial arrow.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/object/game_field_object_motion.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/select_object_push_and_wait.h"
#include "fieldview/popups/state_pop_up.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "gameplay/roads/road_builder.h"
#include "gameplay/use/action_use.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/target_checker.h"
#include "server/session/vantrel.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/safe/safe_manager.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

// Passed to the path search in OfferRoad; when that search returns nothing, the player is offered
// another place for the building instead.
constexpr int kLongestOfferedRoad = 40;
constexpr float kSlideToRoadSeconds = 0.4f;

UserInterface& Ui() {
    return UserInterface::Instance();
}

bool IsDirt(const GameFieldObject& object) {
    return object.libraryItem()->id == Globals::DIRT;
}

void OpenDailyBonus(GameFieldObject& object, const PlayerSelf& player) {
    // Cleared first, because OnFieldObjectClick tests this flag before anything else; the next tap
    // then reaches the object itself.
    object.hasDailyBonus = false;
    // At least 1, so that an empty table cannot make the remainder below divide by zero. The day
    // shown counts from 1 and wraps: if the table held 7 entries, 9 bonuses already taken would
    // give 9 % 7 + 1 = 3, and 7 would give day 1 again.
    const int days = std::max(1, static_cast<int>(Globals::DailyBonusTable.size()));
    Ui().ShowDailyBonusWindow(player.bonusTakedDaily % days + 1);
    object.setStatePopUp(StatePopUp::ICON_NONE);
}

void TakeSafeBonus(GameController& game, const GameFieldObjectPtr& object) {
    AudioManager::PlayBonusTake();
    game.GetSafeManager().Add(UnixNow());
    BonusManager::Instance().AddSafeBonus(object, Globals::RESOURCE_MONEY, 1);
}

// While actions or bonuses are pending this does nothing, not even a sound. OpenIdleBuilding still
// reports the tap as handled, so it does not turn into a use action.
void OpenFortuneWheel() {
    // The wheel must not show its prize among rewards that are still on their way.
    if (ActionManager::instance().getQueueByName(Globals::USE_ACTION_QUEUE).actionsInQueue() == 0 &&
        !BonusManager::Instance().hasBonuses()) {
        engine::LogInfo("Open fortune wheel window");
        AudioManager::PlayClick();
        VantrelGUI::instance().openFortuneWheelWindow();
    }
}

/// Opens the window of an idle building; false when it has none.
bool OpenIdleBuilding(GameController& game, const GameFieldObjectPtr& object) {
    VantrelGUI& gui = VantrelGUI::instance();
    const LibraryItem& item = *object->libraryItem();
    // An item without modifier data gets a default set, so the branches below can read the
    // capacities without a null test.
    const auto modifiers = item.modifierData ? *item.modifierData : LibraryItemModifierData{};
    const int type = object->buildingData()->buildingType();
    const bool hasRecipes = object->buildingData()->haveEnabledRecipes();

    // The first match wins, so the order matters. A production building or packaging plant without
    // enabled recipes is not caught by its own branch and goes on to the warehouse and government
    // tests.
    if (item.isGarage()) {
        AudioManager::PlayClick();
        gui.openGarageWindow(object);
    } else if (type == BuildingType::PRODUCTION && hasRecipes) {
        AudioManager::PlayClick();
        gui.openProductionWindow(object);
    } else if (type == BuildingType::PACKAGING_PLANT && hasRecipes) {
        AudioManager::PlayClick();
        gui.openPackagingPlantWindow(object);
    } else if (type == BuildingType::BANK) {
        AudioManager::PlayClick();
        // When the discount cycle answers false the bank window stays shut, but the tap still
        // counts as handled.
        if (game.discounts().showNextDiscountWindowCycle()) {
            gui.openBankWindow(false, Globals::RESOURCE_MONEY);
        }
    } else if (type == BuildingType::FORTUNE_WHEEL) {
        OpenFortuneWheel();
    } else if (Library::instance().isWarehouse2Item(item.id) && modifiers.warehouse2Capacity > 0) {
        // Has to come before the general capacity test, which the same item would also pass and
        // which opens the inventory instead of the shop tab.
        AudioManager::PlayClick();
        gui.openShopWindowOnTab("tab_field");
    } else if (modifiers.warehouseCapacity > 0 || modifiers.warehouse2Capacity > 0) {
        AudioManager::PlayClick();
        gui.openInventoryWindow();
    } else if (modifiers.government > 0 && game.playerSelf().level >= Globals::LEVEL_POST_TUTORIALS) {
        // Below LEVEL_POST_TUTORIALS the same building falls through to the next branch and is
        // treated as a click on its upgrade.
        gui.openStatisticsWindow(object);
        AudioManager::PlayClick();
    } else if (modifiers.government > 0 || item.child_id) {
        game.onUpgradeBuildingClicked(object);
    } else {
        return false;
    }
    return true;
}

} // namespace

// ---- taps

void GameController::OnViewPortClick(GameFieldObjectPtr object, VehicleSprite* vehicleSprite) {
    engine::LogInfo("OnViewPortClick gameMode: {}, buildMode: {}", _gameMode, _buildMode);
    MarketingManager::Instance().TrackPlayerAction();
    // Road mode is let through although a road piece is in hand then: the tap still resets the
    // reminder, and OnBuildModeClick ignores it.
    if (_objectInHand && _buildMode != Globals::BUILD_MODE_ROAD) {
        return;
    }
    resetReminder();
    // Asked before the game mode, so on a friend's field none of the player's own use or build
    // handling runs.
    if (FriendFieldController* visit = friendFieldController()) {
        visit->OnViewPortClick(object);
    } else if (_gameMode == Globals::MODE_USE || _gameMode == Globals::MODE_QUICKPLANT) {
        Ui().GetHomeHud().ShowInfoPanel(std::nullopt);
        // A vehicle wins over the object when the tap hits both.
        if (vehicleSprite) {
            OnVehicleClick(vehicleSprite->vehicle());
        } else if (object) {
            OnFieldObjectClick(object, true);
        } else {
            AudioManager::PlayWrongAction();
        }
    } else if (_gameMode == Globals::MODE_BUILD && object) {
        OnBuildModeClick(object);
    }
}

void GameController::OnBuildModeClick(const GameFieldObjectPtr& object) {
    if (_buildMode == Globals::BUILD_MODE_ROAD || IsDirt(*object)) {
        return;
    }
    // On a wrong target this check also shows the vignette on the arrow's object, so only the
    // sound is added here.
    if (!IsClickTargetCorrect(object)) {
        AudioManager::PlayWrongAction();
    } else if (takeObjectInHandFromField(object)) {
        Vantrel::instance()->updateBottomBuildingPanel();
        ContinueDestroyStonesTutorial();
    }
}

void GameController::OnVoidClick(engine::Vec3 /*position*/) {
    engine::LogWarning("Void click");
    if (BlockedByArrow()) {
        return;
    }
    // An arrow can be visible without blocking. A tap on empty ground dismisses such an arrow and
    // then still goes on to the sector purchase.
    if (Ui().GetTutorialArrow().Visible()) {
        VantrelGUI::instance().killHelpArrow();
    }
    if (Ui().GetHomeHud().Mode() == IHomeHud::ModeEnum::Use) {
        TryToBuySector();
    }
}

void GameController::OnVehicleClick(const Vehicle& vehicle) {
    // A passing car only drives by; guests, which come from the same pool, are there to be tapped.
    const bool passing = vehicle && vehicle->npc() && !vehicle->guest();
    if (!vehicle || passing || !TargetChecker::Instance().Check(vehicle, TargetTypeEnum::Any)) {
        return;
    }
    AudioManager::PlayClick();
    ClearQuickPlantMode();
    const int state = vehicle->state();
    // A lambda, so that the garage is looked up only in the two branches that need it.
    const auto garage = [&] { return TransportManager::Current().getGarageForVehicle(vehicle); };
    if (vehicle->guest()) {
        collectGuestVehicle(vehicle);
    } else if (vehicle->CanSpeedup()) {
        // Tested before the states below, so a vehicle on duty that can be sped up gets the trip
        // popup and not just a sound.
        Ui().ShowTripPopup(vehicle, garage());
    } else if (state == VehicleVO::STATE_ON_DUTY || state == VehicleVO::STATE_ANIMATING_OUT ||
               state == VehicleVO::STATE_ANIMATING_RETURN) {
        AudioManager::PlayFaFa();
    } else if (vehicle->Trip() || vehicle->Recipe()) {
        ActionManager::instance().startAction(std::make_shared<ActionUseVehicle>(vehicle),
                                              Globals::USE_ACTION_QUEUE);
    } else {
        // Reached by a vehicle with neither trip nor recipe; the player's choice comes back
        // through OnCargoSelected.
        Ui().ShowCargoSelectPopup(garage(), vehicle, {this, &GameController::OnCargoSelected});
    }
}

void GameController::OnFieldObjectClick(GameFieldObjectPtr object, bool canGenerateBonusForSafe) {
    // Null is a normal input here: the oil refill callback in OnPlantClick passes a weak pointer
    // that may have expired. CancelClick is set when a hold has already used up this gesture.
    if (!object || CancelClick || !TargetChecker::Instance().Check(object)) {
        return;
    }
    Ui().HideVignette();
    // Has to stand before ClearQuickPlantMode: a tap on the bed under the cursor leaves quick
    // planting as it is, while a tap on another object clears it and is then handled as usual.
    if (_gameMode == Globals::MODE_QUICKPLANT && object == PlantBedCursor.lock()) {
        return;
    }
    ClearQuickPlantMode();

    // One tap does one thing. A waiting daily bonus comes first, then a safe bonus, and the
    // building or plant behind them is reached only by a later tap.
    if (object->hasDailyBonus) {
        OpenDailyBonus(*object, *_playerSelf);
    } else if (object->SafeBonusGenerated()) {
        TakeSafeBonus(*this, object);
    } else if (object->buildingData()) {
        OnBuildingClick(object, canGenerateBonusForSafe);
    } else if (object->growData()) {
        OnPlantClick(object, canGenerateBonusForSafe);
    } else if (IsDirt(*object)) {
        StartQuickPlantMode(object);
    } else if (object->isRoad()) {
        startActionUseForObject(object, canGenerateBonusForSafe);
    }
}

void GameController::OnBuildingClick(const GameFieldObjectPtr& object, bool canGenerateBonusForSafe) {
    const GameFieldObjectBuildingDataPtr building = object->buildingData();
    const int state = building->state();
    if (object->visitedFriendData() || object->additionalBonus()) {
        // False here overrides the caller's flag.
        startActionUseForObject(object, false);
    } else if (building->roadRequiredButNotExists()) {
        // The answer to the message may come after the building is gone, so the callback holds it
        // weakly and OfferRoad returns on null. This branch stands before canClick, so that a
        // building lacking its road explains itself instead of only playing the wrong-action
        // sound.
        NpcSays(NPC::FOREMAN, VantrelTexts::TXT_NO_NEAREST_ROAD,
                {this, [this, cutOff = std::weak_ptr(object)] { OfferRoad(cutOff.lock()); }});
    } else if (!building->canClick()) {
        AudioManager::PlayWrongAction();
    } else if (building->isFinishRequired()) {
        AudioManager::PlayClick();
        VantrelGUI::instance().openFinishBuildingWindow(object);
    } else if (state == BuildingState::READY_FOR_OPENING_AFTER_UPGRADE) {
        // The item named by child_id is the one the building becomes once the upgrade is opened.
        onUpgradeFinished(object, Library::instance().getItemById(object->libraryItem()->child_id));
    } else if (state == BuildingState::REFILL_REQUIRED) {
        AudioManager::PlayClick();
        Ui().ShowRefillBuildingWindow(object, false);
    } else if (state != BuildingState::OPENED || !OpenIdleBuilding(*this, object)) {
        // OpenIdleBuilding is tried only in the OPENED state. Both an opened building without a
        // window and a building in a state not named above end up here as a use action.
        startActionUseForObject(object, canGenerateBonusForSafe);
    }
}

void GameController::OnPlantClick(const GameFieldObjectPtr& plant, bool canGenerateBonusForSafe) {
    const GameFieldObjectGrowData& growth = *plant->growData();
    // Past this test the plant is either ripe or growing, so the branches below need only ask
    // whether it is ready.
    if (!growth.canClick() || !(growth.isReady() || IsGrowing(growth))) {
        AudioManager::PlayWrongAction();
    } else if (!growth.isReady()) {
        Ui().AddFloatingTimer(plant);
        startActionUseForObject(plant, canGenerateBonusForSafe);
    } else if (!HasOilForHarvest()) {
        // After the refill the tap is repeated from the start, so that every check runs again on
        // the plant's state at that moment. The weak pointer covers a plant removed while the
        // popup was open.
        const auto clickAgain = [this, ripe = std::weak_ptr(plant)] {
            OnFieldObjectClick(ripe.lock(), false);
        };
        Ui().ShowOilRefillPopUp({this, clickAgain}, &plant->node(), 0);
    } else if (CheckCanFitBonusesInInventory(*plant, true)) {
        // Nothing is harvested yet: the container calls back with the object the player touches,
        // and that object becomes the use action.
        Ui().ShowInteractiveContainerForHarvest(
            plant, {this, [this](const GameFieldObjectPtr& touched) { startActionUseForObject(touched); }});
    }
}

bool GameController::IsClickTargetCorrect(const GameFieldObjectPtr& object) {
    if (!BlockedByArrow()) {
        return true;
    }
    const TutorialArrow& arrow = Ui().GetTutorialArrow();
    // The arrow's target can be of several kinds. get_if gives null for a kind other than a field
    // object, and the comparison below then simply fails; an expired target locks to null and does
    // not match either.
    const auto* target = std::get_if<std::weak_ptr<GameFieldObject>>(&arrow.TargetObject());
    if (arrow.TargetType() == TargetTypeEnum::ObjectOnField && target && target->lock() == object) {
        return true;
    }
    Ui().ShowVignetteOnArrowObject();
    return false;
}

// Uses the same queue that OpenFortuneWheel looks at, so the wheel stays shut as long as a use is
// counted there.
void GameController::startActionUseForObject(const GameFieldObjectPtr& object, bool canGenerateBonusForSafe) {
    ActionManager::instance().startAction(std::make_shared<ActionUse>(*this, object, canGenerateBonusForSafe),
                                          Globals::USE_ACTION_QUEUE);
}

// ---- a building without a road

void GameController::OfferRoad(const GameFieldObjectPtr& building) {
    if (!building) {
        return;
    }
    const std::vector<Cell> path = _field->constructRoadPathTo(building, kLongestOfferedRoad);
    // Without a path the building has to come to the road, not the road to the building.
    if (path.empty()) {
        OfferPlaceNearRoad(building);
        return;
    }
    setGameMode(Globals::MODE_BUILD);
    setBuildMode(Globals::BUILD_MODE_ROAD);
    Ui().GetHomeHud().SetBuildRoadMode();
    takeObjectInHand(Library::instance().getItemById(Globals::DEFAULT_ROAD));
    _viewPort->smoothTransitionCenterViewPortOn(path.front().x, path.front().y);
    for (const Cell piece : path) {
        // Plays the path to the road builder cell by cell, as if the player had dragged over it.
        Game::Facade::GetRoadBuilder()->OnDrag(IsoMath::ToVector3(piece));
    }
}

void GameController::OfferPlaceNearRoad(const GameFieldObjectPtr& building) {
    // Saved before the search, because findEmptySpaceNearRoad leaves the place it finds in the
    // building's own cell.
    const Cell home = building->cell();
    // The search moves the view to the object in hand.
    _objectInHand = building;
    const bool found = _field->findEmptySpaceNearRoad(building);
    // Emptied whether or not a place was found, so that the real lift further down starts with
    // nothing in hand.
    _objectInHand = nullptr;
    if (!found) {
        showOnClosestAvailableForBuyingSectorFrom(IsoMath::ObjectCenterIso(*building));
        return;
    }

    // It is lifted from its old place, so that cancelling takes it back there.
    const Cell place = building->cell();
    building->SetPositionIso(home.x, home.y);
    // The building is back in the field's mask at its old place before takeObjectInHandFromField
    // lifts it from there.
    _field->Mask().SetObject(building, true);
    setGameMode(Globals::MODE_BUILD);
    if (!takeObjectInHandFromField(building)) {
        setGameMode(Globals::MODE_USE);
        return;
    }
    // The found cell is set only after the lift. With home (10, 10) and a found place (14, 8), the
    // building is lifted at (10, 10), its cell then becomes (14, 8), and the action below slides
    // it to that cell's screen point in 0.4 seconds.
    building->setCell(place);
    UpdateObjectInHandVisualState();
    const Point3D target = GameField::isoToScreen(Point3D(place.x, place.y));
    ActionManager::instance().startAction(
        std::make_shared<GameFieldObjectMoveAction>(building, target, kSlideToRoadSeconds));
}

// ---- press and hold

void GameController::OnFieldPointerPushDown(const GameFieldObjectPtr& object, engine::Vec2 pointerPosition) {
    if (BlockedByArrow() && Ui().GetTutorialArrow().TargetType() != TargetTypeEnum::BuildButton) {
        return;
    }
    // A new gesture starts fresh; otherwise the flag from an earlier hold would swallow this tap.
    CancelClick = false;
    ClearQuickPlantMode();
    // A second press while an object is already being held changes nothing, and the first
    // countdown runs on.
    if (!_pushDownObject.expired()) {
        return;
    }
    // The earlier object may have expired with its ring still showing; this gives that ring back
    // before a new one is taken.
    PushDownReset();
    _pushDownObject = object;
    _pushDownCountdown = Globals::SelectionPushDownTime;
    _waitEffect = EffectFactory::Instance().GetSelectObjectPushAndWait();
    _waitEffect->node().SetParent(&Ui().OnFieldLayer());
    // The ring sits in a UI layer, so the field position is converted to a world point and then to
    // a screen point.
    _waitEffect->node().SetWorldPosition(IsoMath::WorldToScreen(IsoMath::ToVector3(pointerPosition)));
    _waitEffect->Show();
}

void GameController::CountDownHold() {
    if (_pushDownCountdown > 0) {
        _pushDownCountdown -= engine::Time().delta;
        // Completes the hold while the finger is still down. With 0.02 left and a frame of 0.03
        // the countdown falls to -0.01, and OnFieldPointerUp takes zero or less as a finished
        // hold. Its reset puts the countdown to 0, so this fires once per press.
        if (_pushDownCountdown <= 0) {
            OnFieldPointerUp();
        }
    }
}

void GameController::OnFieldPointerUp() {
    // Serves both a real release and the end of the countdown. Released early, the countdown is
    // still above zero and the hold is just dropped; after a finished hold the object is already
    // reset, so the real release finds nothing to lift.
    if (const GameFieldObjectPtr held = _pushDownObject.lock(); held && _pushDownCountdown <= 0) {
        Ui().GetHomeHud().SetBuildMode();
        setGameMode(Globals::MODE_BUILD);
        if (!takeObjectInHandFromField(held)) {
            setGameMode(Globals::MODE_USE);
        }
        // Set even when the lift failed and the mode went back to use, since the release would
        // otherwise count as a tap on the object.
        CancelClick = true;
    }
    PushDownReset();
}

void GameController::OnBeginDrag() {
    CancelClick = false;
    // Moving the field ends a hold in progress, so a drag never lifts the object under the finger.
    PushDownReset();
}

void GameController::PushDownReset() {
    _pushDownObject.reset();
    _pushDownCountdown = 0;
    // The field is emptied before the ring goes back to the cache, so repeated calls cannot return
    // the same ring twice.
    if (const auto ring = std::exchange(_waitEffect, nullptr)) {
        EffectFactory::Instance().ReturnToCache(*ring);
    }
}

} // namespace brumvale
