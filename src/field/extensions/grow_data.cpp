/*
 * Drives a plant through its states by comparing the game clock with the time of planting.
 * updateVisualState first lets ShowStage pick the picture, then moves the state on through Ripen
 * and WitherIfDue. Progress is computed from the clock on demand, not counted up, so a plant that
 * went long without an update catches up in one call.
 */
#include "field/extensions/grow_data.h"

#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "field/field_links.h"
#include "field/object/game_field_object.h"
#include "foundation/core/game.h"
#include "foundation/time/time_manager.h"

namespace brumvale {
namespace {

constexpr double kRipe = 1;
constexpr double kWithered = 2;

} // namespace

// `visualState` stays null although a picture is set, so the first stage that ShowStage finds
// counts as a change.
GameFieldObjectGrowData::GameFieldObjectGrowData(GameFieldObject& owner)
    : GameFieldObjectExtension(owner), growTime(_item->growData->growTime),
      _state(GameConstants::STATE_PLANT_GROWING) {
    if (const LibraryItemGrowDataRow* seedling = _item->growData->getRowByPercent(0, false)) {
        owner.setCustomAssetURL(seedling->url);
    }
}

double GameFieldObjectGrowData::getGrowProgress() {
    const double elapsed = Game::Facade::GetTimeManager()->UnixTime() - seedTime;
    // With a growTime of 100 and a witherTime of 50, 30 seconds give about 0.3, 120 give 1 and 150
    // give 2. A growTime of 0 is ripe at once.
    _progress = growTime > 0 ? engine::Clamp01(static_cast<float>(elapsed / growTime)) : kRipe;
    const bool withered =
        _progress == kRipe && canWither() && elapsed - growTime >= _item->growData->witherTime;
    _witherProgress = withered ? 1 : 0;
    return _progress + _witherProgress;
}

void GameFieldObjectGrowData::updateVisualState() {
    // Goes first because, for a growing plant, it also refreshes the `_progress` tested below.
    const bool changed = ShowStage();
    if (_state == GameConstants::STATE_PLANT_GROW_SPEEDUP) {
        Ripen();
    } else if (IsGrowing() && _progress >= kRipe) {
        Ripen();
        // The wither time may have run out as well since the last update, so both steps can fall
        // into one call.
        WitherIfDue();
    } else if (isReady()) {
        WitherIfDue();
    } else if (changed && (IsGrowing() || _state == GameConstants::STATE_PLANT_NOT_PLACED)) {
        AnimateOnField(IsGrowing());
    }
}

bool GameFieldObjectGrowData::ShowStage() {
    // Once it has stopped growing the clock has no say: it may have been sped up.
    const LibraryItemGrowData& stages = *_item->growData;
    const bool regrowing = _state == GameConstants::STATE_PLANT_GROWING_REPEAT;
    const LibraryItemGrowDataRow* row =
        IsGrowing() ? stages.getRowByPercent(getGrowProgress(), regrowing) : stages.getFullyGrownState();
    if (!row || row == visualState || !_gameFieldObject) {
        return false;
    }
    visualState = row;
    _gameFieldObject->setCustomAssetURL(row->url);
    return true;
}

bool GameFieldObjectGrowData::IsGrowing() const {
    return _state == GameConstants::STATE_PLANT_GROWING ||
           _state == GameConstants::STATE_PLANT_GROWING_REPEAT;
}

void GameFieldObjectGrowData::Ripen() {
    // Set before the callback, so that the listener finds the plant grown and the next update does
    // not report it again.
    _state = GameConstants::STATE_PLANT_GROWED;
    if (const auto gameplay = FieldLinks::Get().gameplay) {
        gameplay->onGrowComplete(gameFieldObject());
    }
    AnimateOnField(true);
}

void GameFieldObjectGrowData::WitherIfDue() {
    // Reads the clock anew, as ShowStage no longer does so for a ripe plant. One sped up early
    // still has to pass its full growTime and witherTime, counted from `seedTime`.
    if (canWither() && getGrowProgress() >= kWithered) {
        _state = GameConstants::STATE_PLANT_WITHERED;
        AnimateOnField(false);
    }
}

void GameFieldObjectGrowData::AnimateOnField(bool growEffect) const {
    if (_gameFieldObject && _gameFieldObject->field) {
        _gameFieldObject->ShowChangeStateAnimation(growEffect);
    }
}

bool GameFieldObjectGrowData::canWither() const {
    return _item->growData->witherTime > 0;
}

// Asks the clock too, since the state still says growing between ripening and the next update.
bool GameFieldObjectGrowData::canBoost() {
    return IsGrowing() && getGrowProgress() < kRipe;
}

bool GameFieldObjectGrowData::isReady() const {
    return _state == GameConstants::STATE_PLANT_GROWED;
}

bool GameFieldObjectGrowData::isWithered() const {
    return _state == GameConstants::STATE_PLANT_WITHERED;
}

bool GameFieldObjectGrowData::canClick() const {
    return _gameFieldObject && !_gameFieldObject->isFriendOwner;
}

// The item stays, so progress can still be read afterwards; ShowStage then returns false without
// touching a picture.
void GameFieldObjectGrowData::kill() {
    GameFieldObjectExtension::kill();
    visualState = nullptr;
}

} // namespace brumvale
