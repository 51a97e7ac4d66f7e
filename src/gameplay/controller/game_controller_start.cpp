/*
 * Brings the game to life once the field and the player are ready. A single entry point runs the
 * start-up steps in a fixed order, from the view and field through bonuses and friends' visits to
 * transport, territory and the daylight. Later calls do nothing.
 */
#include "gameplay/controller/game_controller.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/modifiers_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/life/citizens_manager.h"
#include "fieldview/view_preferences.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/core/game.h"
#include "foundation/util/numbers.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/input/input_event_manager.h"
#include "missions/events/game_events_manager.h"
#include "missions/tutorial/reminder.h"
#include "server/background/background_actions.h"
#include "shop/marketing/marketing_manager.h"
#include "transport/transport_manager.h"

namespace brumvale {
namespace {

/// The day's bonus for a beautiful town waits on the first building that governs it.
void OfferBeautyBonus(const PlayerSelf& player, const GameField& field) {
    // No bonus is offered below the required level, when one has already been taken, or when total
    // beauty is under 1.
    if (player.level < VantrelGlobals::LEVEL_POST_TUTORIALS || player.beautyBonusTaked != 0 ||
        player.beauty.total() < 1) {
        return;
    }
    for (const GameFieldObjectPtr& object : field.getAllObjects()) {
        if (object->modifiersData() && object->modifiersData()->government() > 0) {
            object->addAdditionalBonus({.type = AdditionalBonusVO::TYPE_BONUS_FOR_BEAUTY});
            // Stopping at the first match keeps the bonus on a single building.
            return;
        }
    }
}

void MarkFriendsVisits(const GameField& field) {
    for (const FriendsAction& visit : VantrelGlobals::FRIEND_ACTIONS) {
        // An id that does not parse as a number, or that matches no object on the field, is
        // skipped.
        const std::optional<uint32_t> id = TryParseUInt(visit.objId);
        if (const GameFieldObjectPtr object = id ? field.getObjectByObjectId(*id) : nullptr) {
            object->setFriendVisited(visit.userId);
        }
    }
}

void StartDayAndNight() {
    DayTimeController& dayTime = *Game::Facade::GetDayTimeController();
    dayTime.NightModeModuleEnable = VantrelGlobals::NIGHT_MODE_ENABLED;
    dayTime.SetActive(ViewPreferences::nightState());
}

} // namespace

void GameController::onGameInitialized() {
    // The flag is raised before any other step, so a nested call returns at once and handlers that
    // test _initialized already respond during start-up.
    if (std::exchange(_initialized, true)) {
        return;
    }
    setGameMode(VantrelGlobals::MODE_USE);
    _viewPort->onGameInitialized();
    _field->onGameInitialized();
    checkForNewLevel();
    checkForNewLevelReputation();
    _boostManager->startPreparedBoosters();
    _discounts->onGameInitialized();
    OfferBeautyBonus(*_playerSelf, *_field);
    MarkFriendsVisits(*_field);
    StartBackgroundActions();
    _reminder = std::make_unique<Reminder>();

    for (const StaticId event : {TransportsEvent::VEHICLE_GO_ON_DUTY, TransportsEvent::VEHICLE_RETURNED,
                                 TransportsEvent::VEHICLE_STATE_CHANGED}) {
        TransportManager::Current().addEventListener(event, {this, &GameController::handlerTripsChanged});
    }
    // The listeners report only later changes, so one direct call takes in the trips that already
    // exist.
    handlerTripsChanged();

    // Certificates owned before this session are honoured here; those gained later arrive through
    // the inventory handlers.
    TryToUnlockIsland();
    tryUnlockCityParkAfterInitialization();
    UpdateInputEventManagerState();
    InputEventManager::Instance().SetStartZoom(true);
    MarketingManager::Instance().OnGameStarted();
    CitizensManager::Instance().RefreshPaths();
    GameEventsManager::Instance().OnGameStarted();
    StartDayAndNight();
}

} // namespace brumvale
