#pragma once

#include "content/records/value_records.h"
#include "field/extensions/game_field_object_extension.h"

#include <cstdint>
#include <deque>
#include <string>

namespace brumvale {

/// A bonus that a visiting friend has left on one of the player's buildings.
class GameFieldObjectFriendData : public GameFieldObjectExtension {
public:
    GameFieldObjectFriendData(GameFieldObject& owner, std::string friendUid)
        : GameFieldObjectExtension(owner), _friendUid(std::move(friendUid)) {}

    const std::string& friendUid() const { return _friendUid; }
    /// BuildingState::FRIEND_READY_FOR_COLLECT or FRIEND_COLLECT_BONUS; 0 on what is no building.
    int state() const { return _state; }
    void setState(int state) { _state = state; }

private:
    std::string _friendUid;
    int _state = 0;
};

/// The bonuses that the game has granted on a building, which it offers one at a time.
class GameFieldObjectAdditionalBonusData : public GameFieldObjectExtension {
public:
    using GameFieldObjectExtension::GameFieldObjectExtension;

    /// That of the first bonus: one of AdditionalBonusVO::STATE_*.
    int state = 0;

    void addBonus(const AdditionalBonusVO& bonus) { _bonuses.push_back(bonus); }
    std::uint32_t getNumOfBonuses() const { return static_cast<std::uint32_t>(_bonuses.size()); }
    /// The oldest, or null.
    const AdditionalBonusVO* getFirstBonus() const { return _bonuses.empty() ? nullptr : &_bonuses.front(); }
    void removeFirstBonus() {
        if (!_bonuses.empty()) {
            _bonuses.pop_front();
        }
    }

private:
    std::deque<AdditionalBonusVO> _bonuses;
};

} // namespace brumvale
