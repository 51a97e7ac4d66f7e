#pragma once

#include "field/fwd.h"
#include "foundation/actions/action.h"
#include "gameplay/fwd.h"
#include "transport/fwd.h"

#include <string>

namespace brumvale {

/// Explains why the use of an object or a vehicle was refused. It is queued lazily, so that it runs after all
/// the uses of a sweep, and each kind of warning shows once for the whole sweep.
class ActionUseWarnings : public Action {
public:
    static constexpr const char* WRN_CANT_FIT_IN_INVENTORY = "wrnCantFitInInventory_";
    static constexpr const char* WRN_NOT_ENOUGH_RESOURCE = "wrnNotEnoughResource_";

    ActionUseWarnings(GameController& controller, const GameFieldObjectPtr& object);
    ActionUseWarnings(GameController& controller, const VehicleVOPtr& vehicle);

    void onActionStart() override;
    void onActionFinish() override;

private:
    void WarnAbout(const GameFieldObjectPtr& object);
    void WarnAbout(VehicleVO& vehicle);
    void openCantFitBonusesInInventoryWindow(const GameFieldObject& object);
    /// Also lets go of the object in hand.
    void openNotEnoughResourceWindow(const std::string& resId, int needNum, DisplayObject& anchor);

    std::weak_ptr<GameFieldObject> _gameFieldObject;
    std::weak_ptr<VehicleVO> _vehicle;
    engine::Handle<GameController> _gameController;
};

} // namespace brumvale
