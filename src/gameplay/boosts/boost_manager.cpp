/*
 * Applies and withdraws the effects of timed boosters, which are held in a list with their finish
 * times. Saved boosters are collected by prepareBooster and started together by
 * startPreparedBoosters, while startBooster takes a single one; both ways lead to restoreBooster,
 * which adds up times and switches the effect on. update must then be called regularly, since it
 * is what notices that a booster has run out. Effects are either global variables or values of the
 * current game and transport objects, and SwitchEffect chooses between them.
 */
#include "gameplay/boosts/boost_manager.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/rules/balance.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "transport/transport_manager.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

constexpr int kBoost = 2;
constexpr int kGuestCarsBoost = 3;

void SwitchGlobalEffect(std::string_view id, bool running) {
    // Time multipliers go down while a booster runs: 1.0 / 2 gives 0.5. Production has its own
    // factor instead.
    const double duration = running ? 1.0 / kBoost : 1.0;
    if (id == Globals::BOOST_PRODUCTION_X2) {
        Globals::BOOST_MULTIPLIER_PRODUCTION_DURATION = running ? rules::kBoostedProductionTime : 1.0;
    } else if (id == Globals::BOOST_VEHICLES_X2) {
        Globals::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT = duration;
    } else if (id == Globals::BOOST_COLLECTING_X2) {
        Globals::BOOST_MULTIPLIER_COLLECTING_TIME = duration;
    } else if (id == Globals::BOOST_REPUTATION_X2) {
        Globals::BOOST_MULTIPLIER_REPUTATION = running ? kBoost : 1;
    } else if (id == Globals::BOOST_PROFIT_X2) {
        Globals::BOOST_PROFIT_X2_ACTIVE = running;
    } else if (id == Globals::BOOST_PROFIT_X2_30MIN) {
        Globals::BOOST_PROFIT_X2_30MIN_ACTIVE = running;
    } else if (id == Globals::BOOST_COLLECT_AUTOMATIC) {
        Globals::BOOST_COLLECT_AUTOMATIC_ENABLED = running;
    } else if (id == Globals::BOOST_GUESTS_AUTOMATIC) {
        Globals::BOOST_GUESTS_AUTOMATIC_ENABLED = running;
    }
    // Two boosters share this multiplier, so it is worked out from both flags: with both running
    // it is 2, not 4, and when one ends it stays 2 until the other ends too.
    const bool profit = Globals::BOOST_PROFIT_X2_ACTIVE || Globals::BOOST_PROFIT_X2_30MIN_ACTIVE;
    Globals::BOOST_MULTIPLIER_BONUS_COINS = profit ? kBoost : 1;
}

void SwitchEffect(std::string_view id, bool running) {
    if (id == Globals::BOOST_WAREHOUSE_X2) {
        GameController::Current().playerSelf().warehouseCapacityMultiplier = running ? kBoost : 1;
    } else if (id == Globals::BOOST_GUESTS_X2) {
        TransportManager& transport = TransportManager::Current();
        // Both limits are computed from the constants, not from their current values, so repeated
        // switching doesn't pile up. While the booster runs, the launch interval is halved and
        // three times as many guest vehicles may be active.
        transport.guestVehicleFramesBetweenLaunch =
            TransportManager::GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH / (running ? kBoost : 1);
        transport.guestVehiclesActiveMax =
            TransportManager::GUEST_VEHICLES_ACTIVE_MAX * (running ? kGuestCarsBoost : 1);
    } else {
        SwitchGlobalEffect(id, running);
    }
}

} // namespace

BoostManager::~BoostManager() {
    // The globals outlast the session; the next one may be another account's.
    for (const BoosterVO& booster : _activeBoosters) {
        // The warehouse and guest vehicle values belong to session objects, so the global half is
        // enough here; their ids match none of its branches.
        SwitchGlobalEffect(booster.id, false);
    }
    Globals::BOOST_COLLECT_ALL_ENABLED = false;
}

bool BoostManager::checkItemIsBooster(std::string_view itemId) {
    return std::ranges::any_of(Library::instance().boosters(),
                               [itemId](const LibraryItemPtr& item) { return item->id == itemId; });
}

void BoostManager::prepareBooster(const std::string& id, const std::optional<std::string>& data) {
    if (!data || StringUtils::ToLower(*data) == "false") {
        return;
    }
    if (const std::uint32_t finishTime = ParseUInt(*data); finishTime != UnixNow()) {
        _addedBoosters.insert_or_assign(id, finishTime);
    }
}

void BoostManager::startPreparedBoosters() {
    for (const auto& [id, finishTime] : _addedBoosters) {
        restoreBooster(id, finishTime);
    }
    // Without this, a second call would add the same boosters' time on top again.
    _addedBoosters.clear();
}

void BoostManager::startBooster(const std::string& id, double finishTime) {
    restoreBooster(id, finishTime);
    if (id == Globals::BOOST_COLLECT_ALL) {
        Globals::BOOST_COLLECT_ALL_ENABLED = true;
    }
}

void BoostManager::restoreBooster(const std::string& id, double finishTime) {
    double timeLeft = finishTime - UnixNow();
    if (const auto running = std::ranges::find(_activeBoosters, id, &BoosterVO::id);
        running != _activeBoosters.end()) {
        // Times add up: at 1000, a booster running until 1600 and a new finish time of 1300 give
        // 1600 + 300 = 1900, with 900 seconds left.
        finishTime = running->finishTime + timeLeft;
        timeLeft += running->timeLeft;
        _activeBoosters.erase(running);
        SwitchEffect(id, false);
    }
    if (timeLeft > 0) {
        _activeBoosters.push_back({id, finishTime, timeLeft});
        SwitchEffect(id, true);
    }
}

void BoostManager::update() {
    for (BoosterVO& booster : _activeBoosters) {
        booster.update(UnixNow());
        if (booster.timeLeft <= 0) {
            SwitchEffect(booster.id, false);
            booster.destroy();
        }
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(_activeBoosters, [](const BoosterVO& booster) { return booster.timeLeft <= 0; });
}

const BoosterVO* BoostManager::getBoosterById(std::string_view id) const {
    const auto found = std::ranges::find(_activeBoosters, id, &BoosterVO::id);
    // Points into the vector, so don't keep it: adding or removing a booster can make it invalid.
    return found != _activeBoosters.end() ? &*found : nullptr;
}

double BoostManager::getBoosterTimeLeft(std::string_view id) const {
    const BoosterVO* booster = getBoosterById(id);
    return booster ? booster->timeLeft : 0;
}

} // namespace brumvale
