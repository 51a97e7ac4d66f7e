/*
 * Keeps the extras that an object can offer: a safe-bonus flag, a friend's visit and a queue of
 * additional bonuses. They are stored independently, and after a change the building, if there is
 * one, is asked to update its icon from them. The data must therefore be in its new state before
 * RefreshStateIcon is called.
 */
#include "content/records/constants.h"
#include "engine/core/log.h"
#include "field/extensions/bonus_data.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"

namespace brumvale {

void GameFieldObject::RefreshStateIcon() {
    if (_buildingData) {
        _buildingData->updateStateIcon();
    }
}

void GameFieldObject::SetSafeBonusGenerated(bool generated) {
    _safeBonusGenerated = generated;
    RefreshStateIcon();
}

void GameFieldObject::setFriendVisited(const std::optional<std::string>& friendUid) {
    if (!friendUid) {
        // The exchange empties the member first, so the icon is worked out without the visit.
        if (std::exchange(_visitedFriendData, nullptr)) {
            RefreshStateIcon();
        }
        return;
    }
    if (_visitedFriendData) {
        engine::LogError("_visitedFriendData is not null");
    }
    _visitedFriendData = std::make_unique<GameFieldObjectFriendData>(*this, *friendUid);
    if (_buildingData) {
        _visitedFriendData->setState(BuildingState::FRIEND_READY_FOR_COLLECT);
        RefreshStateIcon();
    }
}

void GameFieldObject::addAdditionalBonus(const AdditionalBonusVO& bonus) {
    if (!_buildingData) {
        return;
    }
    if (!_additionalBonusData) {
        _additionalBonusData = std::make_unique<GameFieldObjectAdditionalBonusData>(*this);
    }
    _additionalBonusData->addBonus(bonus);
    // Only the first bonus sets the state and the icon. A second or third waits behind it and
    // leaves the state of the one being offered alone.
    if (_additionalBonusData->getNumOfBonuses() == 1) {
        setAdditionalBonusState(AdditionalBonusVO::STATE_BONUS_READY_FOR_COLLECT);
        RefreshStateIcon();
    }
}

void GameFieldObject::removeFirstAdditionalBonus() {
    if (!_additionalBonusData) {
        return;
    }
    _additionalBonusData->removeFirstBonus();
    // The next bonus starts as ready, whatever state the last one ended in. After the last,
    // dropping the data makes additionalBonusState report STATE_BONUS_NONE.
    if (additionalBonus()) {
        setAdditionalBonusState(AdditionalBonusVO::STATE_BONUS_READY_FOR_COLLECT);
    } else {
        _additionalBonusData = nullptr;
    }
    RefreshStateIcon();
}

const AdditionalBonusVO* GameFieldObject::additionalBonus() const {
    return _additionalBonusData ? _additionalBonusData->getFirstBonus() : nullptr;
}

int GameFieldObject::additionalBonusState() const {
    return _additionalBonusData ? _additionalBonusData->state : AdditionalBonusVO::STATE_BONUS_NONE;
}

void GameFieldObject::setAdditionalBonusState(int state) {
    if (_additionalBonusData) {
        _additionalBonusData->state = state;
    }
}

} // namespace brumvale
