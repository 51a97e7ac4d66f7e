/*
 * Gates a trip or a speed-up on the player's oil without spending any, and offers a refill when
 * there is too little.
 */
#include "windows/trips/oil_check.h"

#include "content/globals/vantrel_globals.h"
#include "gameplay/controller/game_controller.h"
#include "shop/free_oil/free_oil_manager.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

bool HasOilOrOffersRefill(int price, std::uint32_t required, engine::Node* anchor, engine::Callback retry) {
    GameController& game = GameController::Current();
    const int oil = game.getResourceValue(VantrelGlobals::RESOURCE_OIL);
    if (game.GetFreeOilManager().IsActive() || (oil >= price && oil >= 0)) {
        return true;
    }
    // `retry` is handed over only here; after a true result the caller simply goes on.
    UserInterface::Instance().ShowOilRefillPopUp(std::move(retry), anchor, required);
    return false;
}

} // namespace brumvale
