#pragma once

#include "content/player/player.h"
#include "content/static_id.h"

namespace brumvale {

/// Orders those who play before those who do not, then by falling level, then by name as a reader would.
class PlayerListComparer {
public:
    PlayerListComparer();

    /// -1, 0 or 1.
    int Compare(const Player& a, const Player& b) const;
    bool operator()(const PlayerPtr& a, const PlayerPtr& b) const { return Compare(*a, *b) < 0; }

private:
    struct Collation;
    std::shared_ptr<Collation> _collation;
};

/// Every player the session knows: the signed-in one, the friends and the virtual neighbour. At its first
/// midnight it lets friends receive gifts and answers again.
class PlayerList : public engine::Tracked {
public:
    PlayerList();

    /// The session's list, made on first use.
    static PlayerList& getInstance();
    /// Null when it has not been made yet.
    static PlayerList* instance();
    /// Null drops it.
    static void setInstance(std::unique_ptr<PlayerList> list);

    /// Throws for a player without a user id. A repeated id is logged and listed again.
    void addPlayer(const PlayerPtr& player);
    PlayerPtr getPlayerById(std::string_view userId) const;
    void sortPlayers();

    const std::vector<PlayerPtr>& players() const { return _players; }
    const PlayerSelfPtr& playerSelf() const { return _playerSelf; }
    /// Counted as the players were added.
    uint32_t numOfPlayersInGame() const { return _numOfPlayersInGame; }
    uint32_t numOfPlayersVirtual() const { return _numOfPlayersVirtual; }

private:
    void OnMidnight();

    std::vector<PlayerPtr> _players;
    IdMap<PlayerPtr> _playersById;
    PlayerSelfPtr _playerSelf;
    uint32_t _numOfPlayersInGame = 0;
    uint32_t _numOfPlayersVirtual = 0;
};

} // namespace brumvale
