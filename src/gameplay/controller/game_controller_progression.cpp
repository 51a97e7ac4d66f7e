/*
 * Turns experience, reputation and beauty into levels and bonuses, and hands out daily and other
 * rewards. Experience levels are raised one at a time, each with its own reward, report and
 * notices, while reputation is spent on its level and rises by one per check. Beauty is measured
 * against the opened land, and the result feeds both the bonus and the report of its collection.
 * Rewards reach the player either directly through modifyResourceValue or through BonusManager and
 * the level-up window, so each path must use only one of them.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/rules/economy.h"
#include "field/object/game_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/util/error.h"
#include "friends/hud/friend_hud.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/manager/mission_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/window/level_up_handler.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

#include <algorithm>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

constexpr int kWelcomePlaneLevel = 7;

} // namespace

// ---- levels

void GameController::checkForNewLevel() {
    const int target = Globals::GetLevelByExperience(static_cast<int>(_playerSelf->experience()));
    while (_playerSelf->level < target) {
        onLevelUp(++_playerSelf->level);
    }
}

// Below LEVEL_POST_TUTORIALS the coins and money are added here, without a window. From that level
// on the window pays, so adding them here too would pay twice.
void GameController::onLevelUp(int newLevel) {
    const bool celebrated = newLevel >= Globals::LEVEL_POST_TUTORIALS;
    if (celebrated) {
        // The window hands out the reward.
        UserInterface::Instance().ShowLevelUpWindow(newLevel);
    } else {
        modifyResourceValue(Globals::RESOURCE_COINS, Globals::GetBonusCoinsForLevelUp(newLevel));
        modifyResourceValue(Globals::RESOURCE_MONEY, Globals::LEVEL_UP_BONUS_MONEY);
    }
    Report(Packet::METHOD_LEVEL_UP, {{Packet::FIELD_ADDITIONAL_PARAMS, newLevel}, Optime()});
    MissionManager::Current().onLevelChanged();
    VantrelGUI::instance().onLevelUp(newLevel);
    if (celebrated) {
        LevelUpHandler::Instance().OnLevelUp(newLevel);
    }
    if (newLevel == kWelcomePlaneLevel) {
        UserInterface::Instance().ShowAdPlane("Welcome to QUILLMERE!", {});
    }
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnLevelUp(newLevel);
        // Equality, not "at least", so that the end of the tutorial is recorded for one level
        // only.
        if (newLevel == Globals::LEVEL_POST_TUTORIALS) {
            analytics->OnTutorialComplete();
        }
    }
    MarketingManager::Instance().OnLevelUp();
}

// Raises at most one level per call. The changed mark is cleared first, whether or not a level is
// gained.
void GameController::checkForNewLevelReputation() {
    _reputationChanged = false;
    const std::uint32_t needed = Globals::getReputationObj(_playerSelf->reputation).pointsForNextLevel;
    // Compares a signed value with an unsigned one by their true values; a plain comparison could
    // take a negative amount for a huge one.
    if (std::cmp_greater_equal(getResourceValueVisual(Globals::RESOURCE_REPUTATION), needed)) {
        onLevelUpReputation(_playerSelf->reputation + 1);
    }
}

// Pays the threshold of the level being left, which is why it looks up newLevelRep - 1. Points
// beyond it remain: with 130 held and 100 needed, 30 count towards the next level. newLevelRep
// must therefore be at least 1.
void GameController::onLevelUpReputation(std::uint32_t newLevelRep) {
    Withdraw({{Globals::RESOURCE_REPUTATION, Globals::getReputationObj(newLevelRep - 1).pointsForNextLevel}});
    Report(Packet::METHOD_REPUTATION_LEVEL_UP, {{Packet::FIELD_ADDITIONAL_PARAMS, newLevelRep}, Optime()});
    _playerSelf->reputation = newLevelRep;
    UserInterface::Instance().GetFriendHud().SetReputationLevel(newLevelRep);
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnReputationLevelUp(newLevelRep);
    }
}

// ---- beauty

double GameController::CalcBeautyRatio() const {
    // The counter of this item holds the number of opened sectors, which is multiplied by the
    // cells in a sector. Without the item there is no area to measure against, so the method
    // throws.
    const LibraryItemPtr land = Library::instance().getItemById(Globals::RESOURCE_OPENED_TERRITORY);
    if (!land) {
        throw Error("CalcBeautyRatio not found item with id opened_territory");
    }
    const double cells = double{Globals::SECTOR_WIDTH * Globals::SECTOR_HEIGHT} * land->counter;
    const double ratio = _playerSelf->beauty.total() / cells;
    // Zero or negative beauty gives exactly 0, not the least ratio; any positive ratio is held
    // between the two limits.
    return ratio > 0 ? std::clamp(ratio, rules::kLeastBeautyRatio, rules::kGreatestBeautyRatio) : 0;
}

// The fraction is cut off, not rounded: a ratio of 0.756 gives 75. The bonus and the collection
// report both use this whole number.
int GameController::CalcBeautyPercents() const {
    return static_cast<int>(CalcBeautyRatio() * 100);
}

std::uint32_t GameController::CalcBeautyBonus() const {
    return rules::BeautyBonus(CalcBeautyPercents(), _playerSelf->earningsPrev);
}

void GameController::onBeautyBonusCollect(const GameFieldObjectPtr& object) {
    object->removeFirstAdditionalBonus();
    Report(Packet::METHOD_COLLECT_BEAUTY_BONUS,
           {Optime(), {Packet::FIELD_ADDITIONAL_PARAMS, CalcBeautyPercents()}});
    BonusManager::Instance().GenerateBonusForBeauty(object);
}

// ---- other bonuses

void GameController::AddDailyBonusBadge(int /*currentDay*/) {
    // Marks a single power plant, the first one found without a mission popup, and stops there. If
    // every one is taken by a mission, no badge is shown.
    for (const LibraryItemPtr& item : Library::instance().buildings()) {
        if (!item->modifierData || item->modifierData->electricity <= 0) {
            continue;
        }
        for (GameFieldObject* powerPlant : item->linkedObjects<GameFieldObject>()) {
            if (!powerPlant->HasMissionPopup()) {
                powerPlant->setStatePopUp(StatePopUp::ICON_DAILYBONUS, StatePopUp::BG_YELLOW, true);
                powerPlant->hasDailyBonus = true;
                return;
            }
        }
    }
}

void GameController::takeDailyBonus(ScreenPoint fromGuiPoint) {
    const std::vector<PriceList>& table = Globals::DailyBonusTable;
    // The count of bonuses taken must stay below the days played, so each day yields one bonus.
    // The test for an empty table also guards the remainder below from division by zero.
    if (table.empty() || _playerSelf->bonusTakedDaily >= _playerSelf->daysrunning) {
        return;
    }
    // The table repeats when it runs out: with 7 rows and 9 bonuses taken, 9 % 7 = 2 picks the
    // third row. The count is raised only after the loop, so the whole row belongs to one day.
    for (const PriceVO& entry : table[_playerSelf->bonusTakedDaily % table.size()]) {
        if (fromGuiPoint) {
            BonusManager::Instance().GenerateBonusFromGUI(entry.item, entry.cnt, *fromGuiPoint, false);
        } else {
            modifyResourceValue(entry.item, static_cast<int>(entry.cnt));
        }
    }
    ++_playerSelf->bonusTakedDaily;
    Report(Packet::METHOD_TAKE_DAILY_BONUS, {Optime()});
}

// Only tells the server which bonus was taken; no resources are added here.
void GameController::onTakePendingBonus(const PendingBonusVO& bonus) {
    Report(Packet::METHOD_TAKE_PENDING_BONUS, {{Packet::FIELD_ADDITIONAL_PARAMS, bonus.id}, Optime()});
}

void GameController::onTakeFortuneWheelPrize(const PriceVO& prizeObj, Point fromGUIPoint) {
    BonusManager::Instance().GenerateBonusFromGUI(prizeObj.item, prizeObj.cnt, fromGUIPoint, false);
    engine::LogInfo("Fortune wheel  prize {} x {}", prizeObj.item, prizeObj.cnt);
}

} // namespace brumvale
