#pragma once

#include "field/fwd.h"
#include "foundation/actions/action.h"
#include "gameplay/fwd.h"

namespace brumvale {

class StatePopUp;

/// One use of a field object, on the serial use queue. It plays a collection and then has the controller
/// carry it out, or opens the window that goes with the object's state, or is refused. The object reacts as
/// soon as the use is queued; oil and room are checked when its turn comes, and a refusal undoes the
/// reaction.
class ActionUse : public Action {
public:
    enum Step { STATE_COLLECT_DELAY, STATE_GENERATE_BONUSES, STATE_ACTION_FINISHED };

    ActionUse(GameController& controller, const GameFieldObjectPtr& object, bool canGenerateBonusForSafe);

    void onActionInit() override;
    void onActionStart() override;
    void onActionUpdate() override;
    void onActionCanceled() override;
    void onActionFinish() override;
    void onActionKilled() override;

private:
    /// What this use has marked the object for.
    enum class Collection { None, FriendHelp, AdditionalBonus, Output, Harvest };

    static Collection Claim(GameFieldObject& object);
    /// The mark is still on the object: a booster or a removal may have come first.
    bool HoldsClaim(const GameFieldObject& object) const;
    void StartCollection(const GameFieldObjectPtr& object);
    void StartHarvest(const GameFieldObjectPtr& crop);
    void OpenBuilding(const GameFieldObjectPtr& building);
    void Refuse();
    static void playSoundForGameFieldObject(const GameFieldObject& object);
    void startActionUseWarning();
    void restoreGameFieldObjectState();

    std::weak_ptr<GameFieldObject> _gameFieldObject;
    engine::Handle<GameController> _gameController;
    bool _canGenerateBonusForSafe;
    Step _actionState = STATE_COLLECT_DELAY;
    Collection _collection = Collection::None;
    /// The bubble whose progress is awaited.
    std::weak_ptr<StatePopUp> _popUp;
    /// Set aside for the harvest and not yet settled.
    int _reservedOil = 0;
};

/// It has been planted or harvested and is not ripe yet.
bool IsGrowing(const GameFieldObjectGrowData& growth);

} // namespace brumvale
