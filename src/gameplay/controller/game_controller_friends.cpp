// Gifts, requests and wake-ups between the player and friends. The social network carries each to the
// friend; the game server hears of it only once the network has, so a gift that never leaves costs nothing.

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/game_constants.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player.h"
#include "content/player/player_list.h"
#include "content/rules/friends.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/events/vantrel_event.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "server/social/social_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

/// The date given to the last gift, kept for the whole run of the game.
struct LastGiftTime : engine::System {
    std::int64_t lastSendingTime = 0;
};

/// How many friends the player may ask for an item at once.
constexpr int kMostFriendsAsked = 5;

void Dispatch(const char* type, const PlayerPtr& player, const LibraryItemPtr& libraryItem) {
    VantrelEvent event(type);
    event.player = player;
    event.libraryItem = libraryItem;
    VantrelDispatcher::dispatchEvent(event);
}

} // namespace

void GameController::sendGiftFree(const PlayerPtr& player, const LibraryItemPtr& libraryItem) {
    // Not the friend's id: the log is no place for who the player's friends are.
    engine::LogInfo("Sending a free gift, item {}", libraryItem->id);
    const auto onSent = [this, player, libraryItem](bool sent) {
        if (sent) {
            onSendGift(player, libraryItem, false);
        }
    };
    SocialManager::instance().SendGiftFree(player->userId(), *libraryItem, {this, onSent});
}

bool GameController::sendGiftPaid(const PlayerPtr& player, const LibraryItemPtr& libraryItem) {
    if (!VantrelGlobals::PAID_GIFTS_ENABLED) {
        engine::LogError("Paid gifts disabled");
    }
    if (libraryItem->can_gift_paid <= 0 || !libraryItem->shopData) {
        return false;
    }
    engine::LogInfo("Sending a paid gift, item {}", libraryItem->id);
    const PriceList price = libraryItem->shopData->price;
    for (const PriceVO& entry : price) {
        const int missing = static_cast<int>(entry.cnt) - getResourceValue(entry.item);
        if (missing <= 0) {
            continue;
        }
        VantrelGUI& gui = VantrelGUI::instance();
        if (entry.item == GameConstants::RESOURCE_MONEY || entry.item == GameConstants::RESOURCE_COINS) {
            gui.openBankWindow(true, entry.item);
        } else {
            gui.openInsufficientResourcesWindow(entry.item, missing);
        }
        return false;
    }
    const auto onSent = [this, player, libraryItem, price](bool sent) {
        if (!sent) {
            return;
        }
        for (const PriceVO& entry : price) {
            modifyResourceValue(entry.item, -static_cast<int>(entry.cnt));
        }
        onSendGift(player, libraryItem, true);
    };
    SocialManager::instance().SendGiftPaid(player->userId(), *libraryItem, {this, onSent});
    return true;
}

void GameController::onSendGift(const PlayerPtr& player, const LibraryItemPtr& libraryItem, bool paid) {
    if (paid && !VantrelGlobals::PAID_GIFTS_ENABLED) {
        engine::LogError("Paid gifts disabled");
    }
    if (!paid) {
        player->setCanSendGift(false);
    }
    std::int64_t& last = engine::Scene::Get<LastGiftTime>().lastSendingTime;
    last = rules::NextGiftTime(last, UnixNow());
    Report(paid ? Packet::METHOD_SEND_GIFT_PAID : Packet::METHOD_SEND_GIFT,
           {{Packet::FIELD_OTYPE, libraryItem->id},
            Optime(static_cast<double>(last)),
            {Packet::FIELD_FRIEND, player->userId()}});
    MissionManager::Current().onSendGift(libraryItem);
    Dispatch(VantrelEvent::ON_GIFT_SEND, player, libraryItem);
}

void GameController::AskForItem(std::string_view libraryItemId) {
    if (const LibraryItemPtr item = Library::instance().getItemById(libraryItemId)) {
        AskForItem(item);
    }
}

// Our networks' request dialogs choose nobody, so the player picks the friends here. A network that carries
// no requests asks nobody.
void GameController::AskForItem(const LibraryItemPtr& libraryItem) {
    if (!SocialManager::instance().IsAskAvailable()) {
        return;
    }
    UserInterface::Instance().ShowAskForItemFriendsWindow(libraryItem, kMostFriendsAsked, {});
}

void GameController::onAskItem(const std::string& playerId, const LibraryItemPtr& libraryItem) {
    const PlayerPtr player = PlayerList::getInstance().getPlayerById(playerId);
    if (!libraryItem || !player || !player->can_ask) {
        return;
    }
    player->can_ask = false;
    Report(Packet::METHOD_ASK_FOR_ITEM,
           {{Packet::FIELD_OTYPE, libraryItem->id}, Optime(), {Packet::FIELD_FRIEND, playerId}});
}

void GameController::onSendResponseForAsk(const PlayerPtr& player, const LibraryItemPtr& libraryItem) {
    player->setCanSendResponseForRequest(false);
    Report(Packet::METHOD_SEND_RESPONSE,
           {{Packet::FIELD_OTYPE, libraryItem->id}, Optime(), {Packet::FIELD_FRIEND, player->userId()}});
    Dispatch(VantrelEvent::ON_SEND_RESPONCE_FOR_ASK, player, libraryItem);
}

void GameController::WakeFriend(const std::string& friendId) {
    const auto onWoken = [friendId](bool woken) {
        if (woken) {
            Report(Packet::METHOD_WAKE_FRIEND, {{Packet::FIELD_FRIEND, friendId}, Optime()});
        }
    };
    SocialManager::instance().Wake(friendId, {this, onWoken});
}

} // namespace brumvale
