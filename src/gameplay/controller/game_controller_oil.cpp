// Oil refills, and what a watched advertisement grants.

#include "gameplay/controller/game_controller.h"

#include "content/globals/vantrel_globals.h"
#include "engine/render/screen.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/numbers.h"
#include "gameplay/common/report.h"
#include "gameplay/rewards/bonus_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// The count is cast to an unsigned number, so it must not be negative: -1 would become more than
// four billion. Without a position the oil starts from the centre of the screen.
void LaunchOil(int count, std::optional<Point> position) {
    const engine::Vec2 center = engine::Screen::Get().bounds().center();
    BonusManager::Instance().GenerateBonuses(
        {{VantrelGlobals::RESOURCE_OIL, static_cast<std::uint32_t>(count)}},
        position.value_or(Point(center.x, center.y)), 1, true);
}

// The last field differs by reward: the oil limit for a refill, the item's id for a booster. It is
// taken by value so that it can be moved into the packet.
void ReportAdReward(std::string_view rewardType, double amount, PacketField granted) {
    Report(Packet::MethodAdsTakeReward, {{Packet::FieldReward, rewardType},
                                         {Packet::FIELD_QTY, NumberToString(amount)},
                                         Optime(),
                                         std::move(granted)});
}

} // namespace

// Returns true only when the oil was bought. With too little money nothing is charged or reported;
// the open windows are closed and the bank is shown instead. Money equal to the price is enough.
bool GameController::OilRefill(int price, int cnt, ScreenPoint position) {
    engine::LogInfo("GameController.OilRefill");
    if (getResourceValue(VantrelGlobals::RESOURCE_MONEY) < price) {
        WindowsManager::Instance().CloseAllWindows();
        UserInterface::Instance().ShowBankWindow(VantrelGlobals::RESOURCE_MONEY, {}, false);
        return false;
    }
    AudioManager::PlayBuyOil();
    modifyResourceValue(VantrelGlobals::RESOURCE_MONEY, -price);
    LaunchOil(cnt, position);
    Report(Packet::METHOD_OIL_REFILL, {{Packet::FIELD_QTY, cnt}, Optime()});
    return true;
}

// Fills up to oilMax, whatever amount the advertisement names: with a limit of 100 and 35 in
// stock, 65 are launched. The amount only goes into the report. At or above the limit there is
// neither oil nor a report, which also keeps a negative count away from LaunchOil.
void GameController::OilRefillForAd(std::string_view rewardType, double amount, int oilMax,
                                    ScreenPoint position) {
    engine::LogInfo("GameController.OilRefillForAd");
    const int missing = oilMax - getResourceValue(VantrelGlobals::RESOURCE_OIL);
    if (missing > 0) {
        LaunchOil(missing, position);
        ReportAdReward(rewardType, amount, {Packet::FieldOilMax, oilMax});
    }
}

// Fuel is distributed only after a canister or a barrel has landed; other bonuses, plain oil among
// them, pass without effect here.
void GameController::onBonusFlyComplete(std::string_view itemId, int /*value*/) {
    if (itemId == VantrelGlobals::RESOURCE_OIL_CANISTER || itemId == VantrelGlobals::RESOURCE_OIL_BARREL) {
        fuelDistribution();
    }
}

// Grants exactly one piece of the item. As with the refill, the amount is reported but does not
// set how much is given.
void GameController::AddBoosterForAd(std::string_view rewardType, double amount,
                                     std::string_view libraryItemId) {
    BonusManager::Instance().GenerateBonuses({{libraryItemId, 1}}, Point(), 1, true);
    ReportAdReward(rewardType, amount, {Packet::FIELD_OTYPE, libraryItemId});
}

} // namespace brumvale
