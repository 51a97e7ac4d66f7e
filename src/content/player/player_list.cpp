/*
 * Holds the session's one list of players, with an index by user id. addPlayer fills the list, the
 * index, the signed-in player and the counts together but does not sort, so sortPlayers has to be
 * called again after adding where the order matters. For sorting, each player becomes one text
 * key, and ICU compares the keys by the rules of the game's language.
 */
#include "content/player/player_list.h"

#include "content/player/player_kind.h"
#include "content/texts/local_texts.h"
#include "engine/core/log.h"
#include "foundation/events/vantrel_dispatcher.h"

#include <algorithm>
#include <stdexcept>
#include <unicode/ucol.h>

namespace brumvale {
namespace {

std::unique_ptr<PlayerList> sessionList;

/// Levels are counted down from here, so that the keys have five digits and the higher level sorts first.
constexpr int64_t kLevelKeyBase = 11000;

// A playing Ann gives "A10988Ann" at level 12 and "A10995Ann" at level 5, so level 12 comes first.
// The five digits hold for levels 0 to 1000.
std::string SortKey(const Player& player) {
    return fmt::format("{}{}{}", player.inGame ? "A" : "B", kLevelKeyBase - player.level, player.displayName);
}

} // namespace

// The comparer holds this through a shared pointer, so its copies use one collator, which itself
// cannot be copied.
struct PlayerListComparer::Collation {
    icu::LocalUCollatorPointer collator;
};

PlayerListComparer::PlayerListComparer() : _collation(std::make_shared<Collation>()) {
    UErrorCode status = U_ZERO_ERROR;
    _collation->collator.adoptInstead(ucol_open(LocalTexts::Language.c_str(), &status));
    // A language that ICU has no rules for does not throw: falling back to the default rules is a
    // warning, not a failure.
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("Names cannot be sorted: {}", u_errorName(status)));
    }
}

int PlayerListComparer::Compare(const Player& a, const Player& b) const {
    constexpr int kUpToTerminator = -1;
    UErrorCode status = U_ZERO_ERROR;
    return ucol_strcollUTF8(_collation->collator.getAlias(), SortKey(a).c_str(), kUpToTerminator,
                            SortKey(b).c_str(), kUpToTerminator, &status);
}

PlayerList::PlayerList() {
    VantrelDispatcher::addEventListener(VantrelEvent::ON_TIME_MIDNIGHT, {this, &PlayerList::OnMidnight});
}

PlayerList& PlayerList::getInstance() {
    if (!sessionList) {
        sessionList = std::make_unique<PlayerList>();
    }
    return *sessionList;
}

PlayerList* PlayerList::instance() {
    return sessionList.get();
}

void PlayerList::setInstance(std::unique_ptr<PlayerList> list) {
    // The former list is destroyed here, so a reference taken from getInstance must not be kept
    // across this call.
    sessionList = std::move(list);
}

void PlayerList::addPlayer(const PlayerPtr& player) {
    if (!player || player->userId().empty()) {
        engine::LogError("Can't add player with empty userId");
        throw std::invalid_argument("A player needs a user id");
    }
    // On a repeated id the index finds the newer player, while the list and the counts keep both.
    // A plain Player without a social uid has the id "0", which passes the check above.
    if (!_playersById.insert_or_assign(player->userId(), player).second) {
        engine::LogError("Player with same id already exists");
    }
    _players.push_back(player);

    if (auto self = std::dynamic_pointer_cast<PlayerSelf>(player)) {
        if (_playerSelf) {
            engine::LogError("com.zelkorn.vantrel.data.PlayerSelf already initialized");
        }
        _playerSelf = std::move(self);
    }
    _numOfPlayersInGame += player->inGame ? 1 : 0;
    _numOfPlayersVirtual += IsVirtual(*player) ? 1 : 0;
}

PlayerPtr PlayerList::getPlayerById(std::string_view userId) const {
    const auto found = _playersById.find(userId);
    return found == _playersById.end() ? nullptr : found->second;
}

void PlayerList::sortPlayers() {
    std::ranges::stable_sort(_players, PlayerListComparer{});
}

void PlayerList::OnMidnight() {
    VantrelDispatcher::removeEventListener(VantrelEvent::ON_TIME_MIDNIGHT, {this, &PlayerList::OnMidnight});
    for (const PlayerPtr& player : _players) {
        if (!IsSelf(*player) && !IsVirtual(*player)) {
            player->setCanSendGift(true);
            player->setCanSendResponseForRequest(true);
        }
    }
    // Sent after the loop, so that listeners find the flags of all friends already set.
    VantrelDispatcher::dispatchEvent(VantrelEvent(VantrelEvent::ON_REFRESH_PLAYERS_RESPONCES));
}

} // namespace brumvale
