#pragma once

#include "foundation/actions/complex_action.h"

namespace brumvale {

/// A path search and the drive that follows it. When it is cancelled with its queue, as at the end of a
/// session, it ends the step that is running too, which lets go of the vehicle that it holds.
class ActionVehicleDrive : public ComplexAction {
public:
    ActionVehicleDrive(ActionPtr search, ActionPtr movement);

    void onActionKilled() override;
};

} // namespace brumvale
