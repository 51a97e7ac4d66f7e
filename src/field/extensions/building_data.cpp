/*
 * Runs a building's state machine. Every state change goes through setState, which first lets
 * checkState replace what the building cannot be in, then updates the construction site and tells
 * gameplay when a wait for finishing begins or ends. updateVisualState repeats TakeStep until a
 * step asks to be polled again or to rest, so one call can cross several states. Time left is
 * worked out from `buildingTime` and the length of the current operation, so nothing counts down
 * between calls.
 */
#include "field/extensions/building_data.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/bonus_data.h"
#include "field/field_links.h"
#include "field/object/game_field_object.h"
#include "foundation/core/game.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/error.h"
#include "foundation/util/numbers.h"

#include <algorithm>

namespace brumvale {
namespace {

using State = BuildingState;
using Type = BuildingType;

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsUpgrading(int state) {
    return state == State::UPGRADING || state == State::UPGRADING_SPEEDUP;
}

// The states that a type can be in on the player's own field. Generators have no upgrade states,
// and only they know REFILL_REQUIRED; a type not listed accepts every value.
bool TypeAccepts(int type, int state) {
    const bool common =
        IsOneOf(state, {State::NOT_PLACED, State::NEW, State::SPEEDUP, State::OPENED, State::BUILDED,
                        State::READY_FOR_OPENING, State::READY_FOR_OPENING_AFTER_UPGRADE});
    const bool producing = IsOneOf(state, {State::PRODUCTION, State::PRODUCTION_SPEEDUP,
                                           State::PRODUCTION_COMPLETE, State::COLLECT_BONUS});
    switch (type) {
    case Type::SIMPLE:
    case Type::GARAGE:
    case Type::WAREHOUSE:
    case Type::FORTUNE_WHEEL:
        return common || IsUpgrading(state);
    case Type::PRODUCTION:
    case Type::PACKAGING_PLANT:
        return common || IsUpgrading(state) || producing;
    case Type::GENERATOR:
        return common || producing || state == State::REFILL_REQUIRED;
    default:
        return true;
    }
}

int VisualStateOf(int state) {
    if (state == State::NEW) {
        return GameFieldObjectBuildingData::VISUAL_STATE_BUILDING;
    }
    return IsUpgrading(state) ? GameFieldObjectBuildingData::VISUAL_STATE_UPGRADING
                              : GameFieldObjectBuildingData::VISUAL_STATE_NORMAL;
}

} // namespace

GameFieldObjectBuildingData::GameFieldObjectBuildingData(GameFieldObject& owner)
    : GameFieldObjectExtension(owner) {
    // On the player's own field checkState reads the building type through `_item`, so the base
    // constructor must have set that already.
    setState(State::NOT_PLACED);
}

const LibraryItemBuildingData& GameFieldObjectBuildingData::Definition() const {
    return *_item->buildingData;
}

// Building data is checked here because callers dereference it without a test of their own.
LibraryItemPtr GameFieldObjectBuildingData::NextLevel() const {
    LibraryItemPtr next = _item->Catalogue().getItemById(_item->child_id);
    if (!next || !next->buildingData) {
        throw Error("The building " + _item->id + " has no level to be upgraded to");
    }
    return next;
}

std::uint32_t GameFieldObjectBuildingData::OperationTime() const {
    return TruncateToUInt(buildingTime);
}

int GameFieldObjectBuildingData::buildingType() const {
    return Definition().buildingType;
}

bool GameFieldObjectBuildingData::IsFactory() const {
    return IsOneOf(buildingType(), {Type::PRODUCTION, Type::PACKAGING_PLANT});
}

bool GameFieldObjectBuildingData::IsAwaitingFinish() const {
    return IsOneOf(_state, {State::READY_FOR_OPENING, State::READY_FOR_OPENING_AFTER_UPGRADE});
}

bool GameFieldObjectBuildingData::IsOnFriendField() const {
    return _gameFieldObject && _gameFieldObject->isFriendOwner;
}

// A generator asked to enter UPGRADING, for example, ends up OPENED. On a friend's field the type
// plays no part.
int GameFieldObjectBuildingData::checkState(int state) const {
    if (IsOnFriendField()) {
        const bool offering =
            IsOneOf(state, {State::FRIENDFIELD_READY_FOR_COLLECT, State::FRIENDFIELD_COLLECT_BONUS});
        return offering ? state : State::FRIENDFIELD_IDLE;
    }
    return TypeAccepts(buildingType(), state) ? state : State::OPENED;
}

void GameFieldObjectBuildingData::setState(int value) {
    // Read before `_state` changes, so that only a real change is reported. BUILDED to
    // READY_FOR_OPENING sends true; READY_FOR_OPENING to OPENED sends false and then clears the
    // deliveries, which belonged to the finish just passed.
    const bool wasAwaitingFinish = IsAwaitingFinish();
    _state = checkState(value);
    setVisualState(VisualStateOf(_state));

    const GameFieldObjectPtr building = gameFieldObject();
    const auto gameplay = building ? FieldLinks::Get().gameplay : nullptr;
    if (gameplay && buildingType() == Type::GENERATOR && _state == State::PRODUCTION_COMPLETE) {
        gameplay->registerGeneratorBuildingPendingCollection(building);
    }
    if (IsAwaitingFinish() == wasAwaitingFinish) {
        return;
    }
    if (gameplay) {
        gameplay->onBuildingAwaitsFinish(building, !wasAwaitingFinish);
    }
    if (wasAwaitingFinish) {
        ClearDeliveredItems();
    }
}

void GameFieldObjectBuildingData::setVisualState(int value) {
    // Without a field object the value is not recorded either, so a later call with the same value
    // still takes effect.
    if (value == _visualState || !_gameFieldObject) {
        return;
    }
    _visualState = value;
    if (value == VISUAL_STATE_NORMAL) {
        _gameFieldObject->setCustomAssetURL(_item->url);
    }
    _gameFieldObject->setDisplayMode(IsOneOf(value, {VISUAL_STATE_BUILDING, VISUAL_STATE_UPGRADING})
                                         ? GameFieldObject::DISPLAY_MODE_CONSTRUCTION_SITE
                                         : GameFieldObject::DISPLAY_MODE_NORMAL);
}

double GameFieldObjectBuildingData::getElapsedTime() const {
    return Game::Facade::GetTimeManager()->UnixTime() - buildingTime;
}

// 0 for a factory without a recipe and for types that produce nothing, which makes a production
// complete at its next step.
double GameFieldObjectBuildingData::productionTime() const {
    const double boost = VantrelGlobals::BOOST_MULTIPLIER_PRODUCTION_DURATION;
    if (buildingType() == Type::GENERATOR) {
        return Definition().generationTime * boost;
    }
    return IsFactory() && _recipe ? _recipe->duration * boost : 0;
}

double GameFieldObjectBuildingData::workDuration() const {
    if (_state == State::PRODUCTION) {
        return productionTime();
    }
    // An upgrade lasts as long as the next level's own building time: if that is 300 seconds and
    // the upgrade began 120 seconds ago, 180 are left.
    return (_state == State::UPGRADING ? *NextLevel()->buildingData : Definition()).buildingTime;
}

double GameFieldObjectBuildingData::getBuildingTimeLeft() const {
    return std::max(0.0, workDuration() - getElapsedTime());
}

bool GameFieldObjectBuildingData::updateVisualState() {
    // The end of an upgrade drops the last owners of both.
    const auto self = shared_from_this();
    const GameFieldObjectPtr building = gameFieldObject();
    Step step = Step::Again;
    // A step may detach the building, hence the test on each pass. A building whose construction
    // time is up can go from NEW through BUILDED and READY_FOR_OPENING to OPENED in one call if it
    // needs no items. If the field object is gone while `step` is still Again, the result is
    // false.
    while (step == Step::Again && _gameFieldObject) {
        step = TakeStep();
    }
    return step == Step::KeepPolling;
}

GameFieldObjectBuildingData::Step GameFieldObjectBuildingData::TakeStep() {
    // Production is not tested here, because StepProduction must also update the animation while
    // time remains.
    if (IsOneOf(_state, {State::NEW, State::UPGRADING}) && getBuildingTimeLeft() > 0) {
        return Step::KeepPolling;
    }
    switch (_state) {
    case State::NEW:
    case State::SPEEDUP:
        setState(State::BUILDED);
        return Step::Again;
    case State::BUILDED:
        EnterAndShow(State::READY_FOR_OPENING);
        return isFinishRequired() ? Step::Rest : Step::Again;
    case State::READY_FOR_OPENING:
        return StepOpening();
    case State::OPENED:
        return StepIdle();
    case State::PRODUCTION:
    case State::PRODUCTION_SPEEDUP:
        return StepProduction();
    case State::UPGRADING:
    case State::UPGRADING_SPEEDUP:
        EnterAndShow(State::READY_FOR_OPENING_AFTER_UPGRADE);
        return Step::Again;
    case State::READY_FOR_OPENING_AFTER_UPGRADE:
        return StepUpgradeEnd();
    case State::REFILL_REQUIRED:
        updateStateIcon();
        return Step::Rest;
    default:
        return Step::KeepPolling;
    }
}

GameFieldObjectBuildingData::Step GameFieldObjectBuildingData::StepIdle() {
    if (buildingType() != Type::GENERATOR) {
        return Step::KeepPolling;
    }
    // With a RefillRate of 3, a count of 3 still starts a production and 4 asks for a refill.
    // `buildingTime` is left alone, so the new production is timed from the value it already
    // holds.
    const bool spent = Definition().Refillable() && _collectCount > Definition().RefillRate;
    setState(spent ? State::REFILL_REQUIRED : State::PRODUCTION);
    return Step::Again;
}

GameFieldObjectBuildingData::Step GameFieldObjectBuildingData::StepProduction() {
    // PRODUCTION_SPEEDUP never counts as working, so it completes at once, whatever time is left.
    const bool working = _state == State::PRODUCTION && getBuildingTimeLeft() > 0;
    _gameFieldObject->showWorkingAnimation(working && buildingType() != Type::GENERATOR);
    if (working) {
        return Step::KeepPolling;
    }
    EnterAndShow(State::PRODUCTION_COMPLETE);
    return Step::Rest;
}

GameFieldObjectBuildingData::Step GameFieldObjectBuildingData::StepOpening() {
    const auto gameplay = FieldLinks::Get().gameplay;
    if (gameplay && !isFinishRequired()) {
        gameplay->openBuilding(gameFieldObject());
    }
    // Gameplay may have changed the state during the call, so it is read again. Returning Again
    // while still READY_FOR_OPENING would keep the loop in updateVisualState spinning forever.
    return _state == State::READY_FOR_OPENING ? Step::KeepPolling : Step::Again;
}

GameFieldObjectBuildingData::Step GameFieldObjectBuildingData::StepUpgradeEnd() {
    const auto gameplay = FieldLinks::Get().gameplay;
    if (!gameplay || isFinishRequired()) {
        return Step::KeepPolling;
    }
    // Gameplay puts the next level in this building's place, so there is nothing left to poll.
    // Until gameplay exists and no items are required, the state is kept and tried again.
    gameplay->onUpgradeFinished(gameFieldObject(), NextLevel());
    return Step::Rest;
}

void GameFieldObjectBuildingData::EnterAndShow(int state) {
    setState(state);
    updateStateIcon();
}

bool GameFieldObjectBuildingData::canClick() const {
    // Comes before the road test, so a missing road does not stop a collection on a friend's
    // field.
    if (IsOnFriendField()) {
        return _state == State::FRIENDFIELD_READY_FOR_COLLECT;
    }
    if (!_gameFieldObject || roadRequiredButNotExists()) {
        return false;
    }
    if (IsAwaitingFinish() || IsOneOf(_state, {State::NEW, State::UPGRADING, State::PRODUCTION_COMPLETE,
                                               State::COLLECT_BONUS, State::REFILL_REQUIRED})) {
        return true;
    }
    if (_state == State::PRODUCTION && (IsFactory() || buildingType() == Type::GENERATOR)) {
        return true;
    }
    if (_state == State::OPENED && HasUseWhileIdle()) {
        return true;
    }
    // A friend's waiting bonus allows a click even in states refused above, such as
    // PRODUCTION_SPEEDUP, but not when a required road is missing.
    const GameFieldObjectFriendData* visit = _gameFieldObject->visitedFriendData();
    return visit && visit->state() == State::FRIEND_READY_FOR_COLLECT;
}

bool GameFieldObjectBuildingData::HasUseWhileIdle() const {
    const bool governs = _item->modifierData && _item->modifierData->government > 0;
    return IsFactory() || governs || _item->child_id ||
           IsOneOf(buildingType(), {Type::FORTUNE_WHEEL, Type::BANK, Type::GARAGE, Type::WAREHOUSE});
}

// A running production does not hold the building back; construction, an upgrade or an outstanding
// finish does.
bool GameFieldObjectBuildingData::canMoveToWarehouse() const {
    return !IsAwaitingFinish() && !IsUpgrading(_state) &&
           !IsOneOf(_state, {State::NOT_PLACED, State::NEW, State::SPEEDUP});
}

void GameFieldObjectBuildingData::setNearestRoadConnectedToMain(GameFieldObjectRoadDataPtr road) {
    _nearestRoadConnectedToMain = std::move(road);
    updateStateIcon();
}

bool GameFieldObjectBuildingData::roadRequiredButNotExists() const {
    return !isRoadExists() && !Definition().withoutRoad;
}

} // namespace brumvale
