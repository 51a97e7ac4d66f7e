/*
 * Turns game events into queued offers and runs them when the screen is free. The hooks count
 * actions, spending and coin shortages; when the thresholds are met they pass a callback to Queue.
 * Money offers go through the common gate IsAdMessageAllowed, while booster, promo pack and coins
 * offers have conditions of their own. OnFrame later runs the front callback and discards the
 * rest. OnGameStarted has to run first, since it creates the queue and sets the flag that the gate
 * checks.
 */
#include "shop/marketing/marketing_manager.h"

#include "content/globals/game_constants.h"
#include "content/player/player_self.h"
#include "foundation/storage/local_storage.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/numbers.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

#include <algorithm>

namespace brumvale {
namespace {

using Threshold = std::pair<std::string_view, std::uint32_t>;

constexpr int kActionsBeforeBoosterOffer = 10;
constexpr int kLevelOfBoosterOffer = 6;
constexpr int kActionsBeforePromoPack = 20;
constexpr int kLevelOfPromoPack = 8;
/// The last day on which a player who has not paid counts as new.
constexpr int kLastDayOfNewPlayer = 3;

/// Null outside a game session.
GameController* Game() {
    return GameController::instance();
}

int PlayerLevel() {
    return GameController::Current().playerSelf().level;
}

} // namespace

// ---- the session

void MarketingManager::OnGameStarted() {
    OfferShownInThisSession = false;
    _initialized = true;
    // Creates the queue on the first start and replaces it on later ones, so offers left from an
    // earlier session are dropped.
    _offerShowActionsQueue.emplace();

    const PlayerSelf& player = GameController::Current().playerSelf();
    DaysInGame = player.daysrunning;
    _numberOfPlayerActions = 0;
    WindowsManager& windows = WindowsManager::Instance();
    // Removing first keeps a single subscription when a further session starts; otherwise one
    // closed window would count as several actions.
    windows.WindowClosed.Remove({this, &MarketingManager::TrackPlayerAction});
    windows.WindowClosed.Add({this, &MarketingManager::TrackPlayerAction});
    if (LocalStorage::HasKey(kTimeOfferShownKey)) {
        const std::string stored = LocalStorage::GetString(kTimeOfferShownKey);
        // An unreadable time leaves the previous value in place. With the initial 0 the gap since
        // the last offer is the whole unix time, so it does not hold back a money offer.
        if (const std::optional<double> time = TryParseDouble(stored)) {
            _offerLastShowTime = *time;
        } else {
            engine::LogWarning("The time of the last offer is not a number: {}", stored);
        }
    }
    if (!player.firstPaymentBonusEnabled) {
        PlayerCategory = CustomerCategory::PAYER;
    } else if (player.daysrunning <= kLastDayOfNewPlayer) {
        PlayerCategory = CustomerCategory::NEW_PLAYER;
    } else {
        PlayerCategory = CustomerCategory::NON_PAYER;
    }
    // Stops a detection still running from an earlier start, so that two do not compete to set the
    // tier.
    _countryDetection.Stop();
    _countryDetection = StartTask(DetectCountry());
    BoosterOfferShownInThisSession = false;
}

// ---- hooks

void MarketingManager::TrackPlayerAction() {
    ++_numberOfPlayerActions;
    // The action is counted even without a session, but the level below can only be read within
    // one.
    if (!Game()) {
        return;
    }
    const int level = PlayerLevel();
    // Reaching the count is enough, not hitting it exactly: at level 6 the tenth action queues the
    // offer, and so does each later one until the shown flag is set. Repeats do not pile up on
    // screen, because OnFrame clears whatever is behind the offer it runs.
    if (_numberOfPlayerActions >= kActionsBeforeBoosterOffer && !BoosterOfferShownInThisSession &&
        level >= kLevelOfBoosterOffer) {
        Queue([this] { ShowBoosterOffer(); });
    }
    if (!PromoPackOfferShownInThisSession && _numberOfPlayerActions >= kActionsBeforePromoPack &&
        level >= kLevelOfPromoPack && PlayerCategory != CustomerCategory::PAYER) {
        Queue([this] { ShowPromoPackOffer(); });
    }
}

void MarketingManager::OnScreenTap() {
    ++_numberOfPlayerActions;
}

void MarketingManager::OnResourceChanged(std::string_view itemID, std::uint32_t newValue, int delta) {
    if (delta < 0) {
        ++_resourceSpendsInSession;
    }
    if (!IsAdMessageAllowed()) {
        return;
    }
    // The limit itself counts as low: 7 of the premium currency passes and 8 does not. An amount
    // that rises but is still at or below the limit passes too, as the sign of the change is not
    // checked here.
    const auto* threshold = std::ranges::find(ResourceLowerTreshold, itemID, &Threshold::first);
    // Of the watched resources only the premium currency brings an offer when it runs low.
    if (threshold != ResourceLowerTreshold.end() && threshold->second >= newValue &&
        itemID == GameConstants::RESOURCE_MONEY) {
        Queue([this] { ShowMoneyOffer(); });
    }
}

void MarketingManager::OnLevelUp() {
    // The booster, promo pack and money offers all read this count, so a level gained puts each of
    // them off until enough new actions follow.
    _numberOfPlayerActions = 0;
}

void MarketingManager::OnMissionsUpdated() {
    if (IsAdMessageAllowed()) {
        Queue([this] { ShowMoneyOffer(); });
    }
}

void MarketingManager::OnRaceFinished() {
    if (IsAdMessageAllowed()) {
        Queue([this] { ShowMoneyOffer(); });
    }
}

void MarketingManager::OnCoinsLow(int delta) {
    ++insufficientCoinsCounter;
    // The counter starts at 999, so the first shortage brings an offer and resets it to 0. The
    // next two open the bank instead, and the third after the reset brings an offer again.
    if (insufficientCoinsCounter >= COINS_DEFICIT_OFFER_TRESHOLD) {
        insufficientCoinsCounter = 0;
        Queue([this, delta] { ShowCoinsOffer(delta); });
        return;
    }
    if (!Game()) {
        return;
    }
    WindowsManager::Instance().CloseAllWindows();
    UserInterface::Instance().ShowBankWindow(GameConstants::RESOURCE_COINS, {}, false);
}

// ---- the money offers' gate

double MarketingManager::TimeSinceGameStarted() {
    return TimeManager::Instance().TimeSinceInitialize();
}

bool MarketingManager::IsAdMessageAllowed() {
    const TimeManager& clock = TimeManager::Instance();
    // Refreshed before any check can return, so the public field is current even when the answer
    // is no.
    TimeSinceLastOfferShown = static_cast<double>(clock.UnixTimeRound()) - _offerLastShowTime;
    const GameController* game = Game();
    const MissionManager* missions = MissionManager::instance();
    if (!_initialized || !game || !missions || !missions->tutorialComplete) {
        return false;
    }
    // All of these must hold at once. The limits are inclusive: exactly 129600 seconds since the
    // last offer is enough.
    return game->playerSelf().level >= MINIMUM_OFFER_PLAYER_LEVEL &&
           TimeSinceLastOfferShown >= MINIMUM_TIME_BETWEEN_OFFERS &&
           TimeSinceGameStarted() >= TIME_BEFORE_OFFER_SHOW && !OfferShownInThisSession &&
           game->gameMode() == GameConstants::MODE_USE &&
           _resourceSpendsInSession >= RESOURCE_SPENDS_PER_SESSION_TRESHOLD &&
           _numberOfPlayerActions >= MINIMUM_NUMBER_OF_ACTIONS_IN_SESSION;
}

// ---- the queue

void MarketingManager::Queue(std::function<void()> offer) {
    // Outside a session, or before the first one, the offer is dropped rather than kept for later.
    if (_offerShowActionsQueue && Game()) {
        _offerShowActionsQueue->push_back(std::move(offer));
    }
}

void MarketingManager::OnFrame() {
    if (!_offerShowActionsQueue || _offerShowActionsQueue->empty()) {
        return;
    }
    const GameController* game = Game();
    const WindowsManager* windows = WindowsManager::Existing();
    // A blocked offer stays at the front and is tried again on the next frame.
    if (!game || !windows || windows->IsAnyWindowOpened() || game->gameMode() != GameConstants::MODE_USE) {
        return;
    }
    // Taken out of the queue before it runs, because the offer may itself add to the queue or
    // replace it.
    const std::function<void()> offer = std::move(_offerShowActionsQueue->front());
    _offerShowActionsQueue->pop_front();
    offer();
    // Whatever was queued behind it, or by it, is dropped.
    if (_offerShowActionsQueue) {
        _offerShowActionsQueue->clear();
    }
}

} // namespace brumvale
