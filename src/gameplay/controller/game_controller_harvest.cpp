/*
 * Carries out harvesting, quick planting and crop boosting, changing the local objects at once and
 * reporting harvests and boosts. OnHarvest gives the bonus, settles the oil and then goes by plant
 * type: a field crop makes way for bare dirt, while a tree stays and grows again. Quick planting
 * shares a weak pointer to the current bed and a flag for beds laid only as an offer, and
 * ClearQuickPlantMode needs both to decide whether the bed must go.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/grow_data.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/dust.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/manager/mission_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

// Handed to ShowDust when a field crop is harvested.
constexpr float kDustDelaySeconds = 0.1f;

// With a cost of 3, a reservation is used up, or given back if oil is free by now. Without one,
// free oil costs nothing, and otherwise 3 are taken, or 2 if the tank holds just 2.
void PayHarvestOil(GameController& game, GameFieldObjectGrowData& growth) {
    const int cost = Globals::HarvestCostOil;
    if (cost <= 0) {
        return;
    }
    // Reading the flag also clears it, so one reservation is settled once. This matters for trees,
    // whose growth data lives on to the next harvest.
    const bool reserved = std::exchange(growth.IsOilReserved, false);
    const bool free = game.GetFreeOilManager().IsActive();
    if (reserved && free) {
        game.cancelReserve(Globals::RESOURCE_OIL, cost);
    } else if (reserved) {
        game.useReserve(Globals::RESOURCE_OIL, cost);
    } else if (!free) {
        // Free oil ended during the harvest, and the tank may hold less than it costs.
        game.modifyResourceValue(Globals::RESOURCE_OIL,
                                 -std::min(cost, game.getResourceValue(Globals::RESOURCE_OIL)));
    }
}

} // namespace

// ---- harvest

bool GameController::HasOilForHarvest() const {
    // Only looks and reserves nothing. Exactly the cost is enough, and free oil passes whatever
    // the tank holds.
    return _freeOilManager->IsActive() || getResourceValue(Globals::RESOURCE_OIL) >= Globals::HarvestCostOil;
}

void GameController::OnHarvest(GameFieldObjectPtr crop) {
    BonusManager::Instance().GenerateBonusForGrowingObject(crop);
    crop->setStatePopUp(StatePopUp::ICON_NONE);
    PayHarvestOil(*this, *crop->growData());

    const int plantType = crop->libraryItem()->growData->plantType;
    if (plantType == Globals::TYPE_PLANT_TREE) {
        OnHarvestTree(crop);
    } else if (plantType == Globals::TYPE_PLANT_FIELD) {
        // The point is noted before OnHarvestField takes the crop away. The casts drop fractions,
        // so a centre at 4.5 is stored as 4.
        const engine::Vec3 centre = IsoMath::ObjectCenterIso(*crop);
        _field->SetLastHarvestPoint(static_cast<int>(centre.x), static_cast<int>(centre.y));
        OnHarvestField(crop);
    }
}

void GameController::OnHarvestField(GameFieldObjectPtr crop) {
    Report(Packet::METHOD_HARVEST_FIELD, {{Packet::FIELD_OID, crop->objectId()}, Optime()});
    MissionManager::Current().onHarvest(crop);
    ShowDust(*crop, kDustDelaySeconds);
    // The dirt takes over the crop's cell in one step. The crop is killed last, because the
    // report, the mission and the registries still need it.
    _field->replaceObjectWith(crop, createDirt(crop->isoX(), crop->isoY()));
    onFieldObjectRemoved(crop, true);
    crop->kill();
}

void GameController::OnHarvestTree(const GameFieldObjectPtr& tree) {
    Report(Packet::METHOD_HARVEST_TREE, {{Packet::FIELD_OID, tree->objectId()}, Optime()});
    MissionManager::Current().onHarvest(tree);
    GameFieldObjectGrowData& growth = *tree->growData();
    growth.setState(Globals::STATE_PLANT_GROWING_REPEAT);
    // Growth is counted afresh from this moment; the tree object and its id stay the same.
    growth.seedTime = UnixNow();
    growth.updateVisualState();
}

// ---- planting

GameFieldObjectPtr GameController::createDirt(int x, int y) {
    auto dirt = std::make_shared<GameFieldObject>(Library::instance().getItemById(Globals::DIRT));
    dirt->SetPositionIso(x, y);
    return dirt;
}

void GameController::TryAddPlantBed(engine::Vec3 worldPosition) {
    if (BlockedByArrow() || isVisitingFriend()) {
        return;
    }
    const Cell cell =
        IsoMath::SnapTo(IsoMath::ToIso(worldPosition), FieldItems::kPieceSize, FieldItems::kPieceSize);
    const Cell sector = IsoMath::Sector(cell);
    // The bed is only a trial object until addObject, so a refusal leaves nothing on the field to
    // remove.
    const GameFieldObjectPtr bed = createDirt(cell.x, cell.y);
    if (!_field->isSectorBuyed(sector.x, sector.y) || !_field->canPlaceObject(bed, false)) {
        PlantBedCursor.reset();
        return;
    }
    _field->addObject(bed);
    _field->sort();
    // The true marks the bed as an offer. It has not been reported here, and ClearQuickPlantMode
    // takes it away again.
    StartQuickPlantMode(bed, true);
}

void GameController::StartQuickPlantMode(const GameFieldObjectPtr& plantBed, bool offeredOnBareLand) {
    setGameMode(Globals::MODE_QUICKPLANT);
    UserInterface& ui = UserInterface::Instance();
    ui.GetHomeHud().SetQuickPlantMode();
    PlantBedCursor = plantBed;
    _plantBedOffered = offeredOnBareLand;
    ui.ShowPlantHelperArrow(&plantBed->node());
}

void GameController::ClearQuickPlantMode() {
    UserInterface& ui = UserInterface::Instance();
    // The HUD decides whether quick planting is on, so a call at another time does not disturb the
    // current game mode.
    if (ui.GetHomeHud().Mode() != IHomeHud::ModeEnum::QuickPlant) {
        return;
    }
    setGameMode(Globals::MODE_USE);
    ui.ShowPlantHelperArrow(nullptr);
    // The cursor does not keep the bed alive. If the bed is gone, lock gives null and nothing is
    // removed; cursor and flag are cleared either way.
    const GameFieldObjectPtr bed = std::exchange(PlantBedCursor, {}).lock();
    // A bed of the player's own is part of the farm, which the server keeps, and is left as it was.
    if (std::exchange(_plantBedOffered, false) && bed) {
        _field->removeObject(bed);
    }
}

// ---- fertiliser

void GameController::growSpeedUp(const GameFieldObjectPtr& crop) {
    // Only opens the choice; the boost itself is applied in onGrowSpeedUp.
    UserInterface::Instance().ShowInteractiveContainer(
        Library::instance().getItemById(Globals::RESOURCE_GROW_BOOSTER), crop);
}

void GameController::onGrowSpeedUp(const GameFieldObjectPtr& crop) {
    crop->growData()->setState(Globals::STATE_PLANT_GROW_SPEEDUP);
    crop->growData()->updateVisualState();
    AudioManager::PlaySpeedUp();
    Report(Packet::METHOD_GROW_SPEEDUP, {{Packet::FIELD_OID, crop->objectId()}, Optime()});
}

void GameController::onGrowComplete(const GameFieldObjectPtr& /*crop*/) {
    // The server works out ripening from the planting time, so there is nothing to report.
}

} // namespace brumvale
