#pragma once

#include "foundation/events/f_event.h"

#include <any>
#include <memory>

namespace brumvale {

class CargoVO;
struct DiscountVO;
class GameFieldObject;
class LibraryItem;
class Player;
class VehicleVO;

/// An event of the global bus. Whoever raises it fills the fields that its type calls for.
class VantrelEvent : public FEvent {
public:
    static constexpr const char* ON_TIME_MIDNIGHT = "on_time_midnight";
    static constexpr const char* ON_REFRESH_PLAYERS_RESPONCES = "on_refresh_players_responces";
    /// Carries `player` and `libraryItem`.
    static constexpr const char* ON_GIFT_SEND = "on_gift_send";
    /// Carries `player` and `libraryItem`.
    static constexpr const char* ON_SEND_RESPONCE_FOR_ASK = "on_send_responce_for_ask";
    /// Carries `discount`.
    static constexpr const char* DISCOUNT_TIME_IS_OVER = "discountTimeIsOver";

    using FEvent::FEvent;

    std::unique_ptr<FEvent> clone() const override { return CloneOf(*this); }

    std::shared_ptr<GameFieldObject> gameFieldObject;
    std::shared_ptr<VehicleVO> vehicle;
    std::shared_ptr<CargoVO> cargo;
    std::any fobject;
    std::shared_ptr<Player> player;
    std::shared_ptr<LibraryItem> libraryItem;
    std::shared_ptr<DiscountVO> discount;
};

} // namespace brumvale
