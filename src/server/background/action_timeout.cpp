/*
 * Notes the real time at the start and finishes on the first update at or past that time plus the
 * wait.
 */
#include "server/background/action_timeout.h"

#include "engine/scene/clock.h"

namespace brumvale {

void ActionTimeout::onActionStart() {
    _timeSt = engine::Time().real;
}

void ActionTimeout::onActionUpdate() {
    if (engine::Time().real >= _timeSt + _time) {
        finishAction();
    }
}

} // namespace brumvale
