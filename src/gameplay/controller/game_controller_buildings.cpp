/*
 * Moves a placed building from state to state as the player upgrades, opens, speeds up, refills,
 * collects from or produces in it. The click handlers only check and open windows or pass on,
 * while the charges are made in the methods they lead to. Those methods take the payment, set the
 * new state and put the action in a packet through Report. Begin is the shared step into a timed
 * state: it stores the state with its start time and registers the building with GrowManager.
 * Finishing an upgrade differs, since it swaps the field object for a new one instead of changing
 * the old one's state.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/grow_manager.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effects_manager.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/field/field_missions.h"
#include "missions/manager/finish_building_helper.h"
#include "missions/manager/mission_manager.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/facade/transport_manager.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using State = BuildingState;

PacketField Oid(const GameFieldObjectPtr& building) {
    return {Packet::FIELD_OID, building->objectId()};
}

// A building with no finish requirement gives false here and passes the guards in openBuilding and
// onUpgradeFinished; only an unmet requirement holds it back.
bool LacksFinishItems(const GameFieldObjectBuildingData& data) {
    return data.isFinishRequired() && !data.CanFinishNow();
}

// Having no vehicle under way is a normal case and leaves everything as it was. Callers come here
// only for buildings that require finish items.
void CancelDelivery(const GameFieldObjectPtr& building) {
    transport::TransportManager& transport = transport::TransportManager::Instance();
    if (const VehicleVOPtr vehicle = transport.GetSpecialTransportForBuilding(building)) {
        transport.CancelTrip(vehicle);
    }
}

/// Enters a state that time carries on from.
void Begin(const GameFieldObjectPtr& building, int state, double time) {
    // State and time are set together, before the icon update and the registration, so that both
    // steps see the new values and not a mix of old and new.
    GameFieldObjectBuildingData& data = *building->buildingData();
    data.setState(state);
    data.buildingTime = time;
    data.updateStateIcon();
    GrowManager::instance().registerBuilding(building);
}

// Builds the next stage without touching the field; onUpgradeFinished does the swap. Only the old
// id, cell and height carry over, so anything else the old building data held, such as a recipe or
// a collect count, has to be copied here if it should survive.
GameFieldObjectPtr MakeUpgraded(const GameFieldObject& old, const LibraryItemPtr& next) {
    auto upgraded = std::make_shared<GameFieldObject>(next);
    upgraded->setUpgradedObjectId(old.objectId());
    upgraded->setCell(old.cell());
    upgraded->setIsoZ(old.isoZ());
    upgraded->buildingData()->setState(State::OPENED);
    // A generator counts its first cycle from here, as the server does.
    upgraded->buildingData()->buildingTime = UnixNow();
    // Runs after the state is set, since the visuals are restored for a building that is already
    // open.
    upgraded->buildingData()->restoreVisualState();
    return upgraded;
}

} // namespace

// ---- upgrades

void GameController::onUpgradeBuildingClicked(const GameFieldObjectPtr& building) {
    // The tutorial can refuse this click, and then nothing happens, not even the click sound.
    if (!TargetChecker::Instance().Check(TargetTypeEnum::BuildingUpgradeButton)) {
        return;
    }
    // The window that closes may be what holds the argument.
    const GameFieldObjectPtr kept = building;
    // The next stage is found through child_id of the current item. A building at its last stage
    // finds none and the click ends quietly.
    const LibraryItemPtr next = Library::instance().getItemById(kept->libraryItem()->child_id);
    if (!next) {
        return;
    }
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow();
    // A next stage without shop data and one without a required mission both give an empty name,
    // which means that no mission bars the upgrade.
    const std::string mission =
        next->shopData ? next->shopData->hiddenBeforeMissionComplete.value_or("") : "";
    if (!mission.empty() && !MissionManager::Current().isMissionCompleted(mission)) {
        NpcSays(NPC::FOREMAN, getClosedBeforeMissionCompleteText(*next));
    } else {
        VantrelGUI::instance().openUpgradeWindow(kept);
    }
}

void GameController::onUpgradeBuilding(const GameFieldObjectPtr& building, const LibraryItemPtr& next) {
    if (!next || !next->buildingData) {
        engine::LogWarning("Следующая стадия строения не является постройкой");
        return;
    }
    // Only tests level, limit and price and explains a refusal. Nothing is withdrawn until the
    // modifiers have passed too, so a refusal in between costs the player nothing.
    if (!checkCanBuy(next, true, false)) {
        return;
    }
    AudioManager::PlayStartUpgrade();
    if (!checkModifiers(next, false, true, false)) {
        engine::LogWarning("Для улучшения постройки не хвататет ресурсов");
        return;
    }
    processModifiers(building, false);
    processModifiresForUpgrade(building, false);
    // The same check as above with the flags swapped: silent this time, and it takes the price.
    checkCanBuy(next, false, true);
    Begin(building, State::UPGRADING, UnixNow());
    Report(Packet::METHOD_UPGRADE_FIELD_OBJECT, {Oid(building), {Packet::FIELD_OTYPE, next->id}, Optime()});
    // After the report, because an upgrade that takes no time finishes in here.
    building->buildingData()->updateVisualState();
}

// The building is taken by value so that this method keeps its own reference. The field lets go of
// the object halfway through, yet its data and the final FieldMissions call still need it.
void GameController::onUpgradeFinished(GameFieldObjectPtr building, const LibraryItemPtr& next) {
    GameFieldObjectBuildingData& data = *building->buildingData();
    if (!next || !next->buildingData || LacksFinishItems(data)) {
        return;
    }
    // The finish items are withdrawn through the old building's data, so this comes before the
    // swap. The delivery that could have brought more of them is no longer needed.
    if (data.isFinishRequired()) {
        data.withdrawItemsForFinishBuilding();
        CancelDelivery(building);
    }
    const GameFieldObjectPtr upgraded = MakeUpgraded(*building, next);

    // The old object leaves the field before the new one enters, because both use the same cell.
    building->setDisplayMode(GameFieldObject::DISPLAY_MODE_NONE);
    _finishBuildingHelper->RemoveBuilding(building);
    _field->removeObject(building);
    onFieldObjectRemoved(building, true);

    _field->addObject(upgraded);
    // Sorting follows the insertion, so that the new object gets its place in the order before the
    // follow-up work on it.
    _field->sort();
    onFieldObjectAddedImpl(upgraded, true, true);
    upgraded->buildingData()->updateStateIcon();
    upgraded->buildingData()->updateVisualState();
    upgraded->ShowEffectAfterLoading();
    AudioManager::PlayGrandOpen();
    EffectsManager::OnFinishBuilding(upgraded);

    Report(Packet::METHOD_UPGRADE_FINISHED, {Oid(upgraded), {Packet::FIELD_OTYPE, next->id}, Optime()});
    MissionManager::Current().onBuildingComplete(upgraded);
    FieldMissions::OnObjectChanged(building, upgraded);
}

// ---- construction

void GameController::openBuilding(const GameFieldObjectPtr& building) {
    // A null building and an object without building data both end here, as does a building whose
    // finish items are still missing.
    const GameFieldObjectBuildingDataPtr data = building ? building->buildingData() : nullptr;
    if (!data || LacksFinishItems(*data)) {
        return;
    }
    if (data->isFinishRequired()) {
        CancelDelivery(building);
    }
    AudioManager::PlayGrandOpen();
    data->openBuilding();
    tutorial::TutorialManager::Instance().ContinueTutorial();
    Report(Packet::METHOD_BUILDING_OPEN, {Oid(building), Optime()});
}

void GameController::onBuildingComplete(const GameFieldObjectPtr& building) {
    MissionManager::Current().onBuildingComplete(building);
    processModifiers(building, false);
    processGarage(building, false);
    EffectsManager::OnFinishBuilding(building);
}

void GameController::onBuildingSpeedup(const GameFieldObjectPtr& building, std::uint32_t price) {
    // Three running states have a sped-up counterpart: NEW becomes SPEEDUP, UPGRADING becomes
    // UPGRADING_SPEEDUP and PRODUCTION becomes PRODUCTION_SPEEDUP. The caller sets the price and
    // must have settled that it can be paid, since it is withdrawn here without a check.
    GameFieldObjectBuildingData& data = *building->buildingData();
    if (data.state() == State::NEW || data.state() == State::UPGRADING) {
        data.setState(data.state() == State::NEW ? State::SPEEDUP : State::UPGRADING_SPEEDUP);
        AudioManager::PlayStartBuild();
    } else if (data.state() == State::PRODUCTION) {
        data.setState(State::PRODUCTION_SPEEDUP);
    }
    AudioManager::PlaySpeedUp();
    Withdraw({{VantrelGlobals::RESOURCE_MONEY, price}});
    Report(Packet::METHOD_BUILDING_SPEEDUP, {Oid(building), {Packet::FIELD_PRICE, price}, Optime()});
}

// ---- output

void GameController::RefillBuilding(const GameFieldObjectPtr& building) {
    const GameFieldObjectBuildingDataPtr data = building ? building->buildingData() : nullptr;
    if (!data || !data->CanRefillNow()) {
        return;
    }
    // Each part of the refill price is handed to BonusManager and withdrawn on its own, so a price
    // in two resources makes two withdrawals.
    for (const PriceVO& entry : building->libraryItem()->buildingData->RefillPrice) {
        BonusManager::Instance().AddRefillBuildingBonus(building, entry.item, static_cast<int>(entry.cnt));
        Withdraw({entry});
    }
    // Starts the count again that onBuildingBonusCollect raises. After three collections it stands
    // at 3, the refill sets it to 0, and the next collection makes it 1.
    data->SetCollectCount(0);
    Begin(building, State::OPENED, UnixNow());
    data->updateVisualState();
    Report(Packet::MethodBuildingRefill, {Oid(building), Optime()});
}

void GameController::onBuildingBonusCollect(const GameFieldObjectPtr& building) {
    // The bonus is generated before the count and the state change, so it is based on the building
    // as it was when collected.
    const PriceList rewards = BonusManager::Instance().GenerateBonusForBuilding(building);
    GameFieldObjectBuildingData& data = *building->buildingData();
    if (data.buildingType() == BuildingType::GENERATOR) {
        unregisterGeneratorBuildingPendingCollection(building);
        if (building->libraryItem()->buildingData->Refillable()) {
            data.SetCollectCount(data.CollectCount() + 1);
        }
    }
    Begin(building, State::OPENED, UnixNow());
    // The count goes out after it was raised: a refillable generator that stood at 2 reports 3.
    // Other buildings report their count unchanged.
    Report(Packet::MethodBuildingCollect,
           {Oid(building), Optime(), {Packet::FieldCount, data.CollectCount()}});

    MissionManager& missions = MissionManager::Current();
    missions.onCollectBonus(building);
    // Rewards may have no main price, and then no product is reported. Buildings that are not
    // factories count only as a collected bonus.
    if (const PriceVO* product = VantrelGlobals::GetMainPrice(rewards); product && data.IsFactory()) {
        missions.onProductionComplete(product->item, static_cast<int>(product->cnt));
    }
}

// ---- production

void GameController::onProduceClicked(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe) {
    if (!TargetChecker::Instance().Check(recipe)) {
        return;
    }
    AudioManager::PlayClick();
    for (const PriceVO& ingredient : recipe->Ingredients()) {
        // Stops at the first ingredient that falls short, so the player sees one window at a time.
        // The window gets the full amount needed: with 3 held of 5, it receives 5. std::cmp_less
        // compares correctly even if one side is signed and the other is not.
        if (std::cmp_less(getResourceValue(ingredient.item), ingredient.cnt)) {
            VantrelGUI::instance().openInsufficientResourcesWindow(ingredient.item,
                                                                   static_cast<int>(ingredient.cnt));
            return;
        }
    }
    if (!building->buildingData()->IsFactory()) {
        return;
    }
    // The window that closes may be what holds the arguments.
    const auto [factory, chosen] = std::pair(building, recipe);
    WindowsManager::Instance().CloseWindow();
    // A packaging plant goes through a window first, because what it packs is a separate list that
    // onStartPackaging expects. Other factories start at once.
    if (factory->buildingData()->buildingType() == BuildingType::PACKAGING_PLANT) {
        VantrelGUI::instance().openPackContainerWindow(factory, chosen);
    } else {
        onStartProduction(factory, chosen);
    }
}

void GameController::onStartProduction(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe) {
    AudioManager::PlayStartProduction();
    Report(Packet::METHOD_BUILDING_PRODUCE, {Oid(building), Optime(), {Packet::FIELD_IDX, recipe->idx}});
    // Withdraws without checking the amounts again; onProduceClicked has compared them with the
    // balances before coming here.
    Withdraw(recipe->Ingredients());
    onProductionStarted(building, recipe, UnixNow());
}

void GameController::onStartPackaging(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe,
                                      const PriceList& ingredients) {
    AudioManager::PlayStartProduction();
    Report(Packet::METHOD_BUILDING_PACK,
           {Oid(building),
            Optime(),
            {Packet::FIELD_IDX, recipe->idx},
            {Packet::FIELD_ADDITIONAL_PARAMS, PriceVO::encodePriceVectorForRedis(ingredients)}});
    // The recipe's own first ingredient is optional and is charged apart from the packed goods.
    // The packet lists only the packed goods and refers to the recipe by its index.
    if (recipe->ingredient1) {
        Withdraw({*recipe->ingredient1});
    }
    Withdraw(ingredients);
    onProductionStarted(building, recipe, UnixNow());
}

void GameController::onProductionStarted(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe,
                                         double operationTime) {
    // The recipe must be in place before Begin registers the building, or production would be
    // registered with the previous recipe.
    building->buildingData()->setRecipe(recipe);
    Begin(building, State::PRODUCTION, operationTime);
    building->showWorkingAnimation(true);
    if (VantrelGlobals::m_SHOW_SPEEDUP_WINDOW_AFTER_PRODUCTION_STARTED) {
        VantrelGUI::instance().openBuildingSpeedUpWindow(building);
    }
}

} // namespace brumvale
