/*
 * Runs a search and then a movement, and on a kill copies the running step before the base class
 * can clear it.
 */
#include "transport/actions/action_vehicle_drive.h"

namespace brumvale {

ActionVehicleDrive::ActionVehicleDrive(ActionPtr search, ActionPtr movement) {
    addAction(std::move(search));
    addAction(std::move(movement));
}

void ActionVehicleDrive::onActionKilled() {
    const ActionPtr running = _currentAction;
    ComplexAction::onActionKilled();
    if (running) {
        running->kill();
    }
}

} // namespace brumvale
