/*
 * Compares two missions solely by whether each has the exchange type, so a tie leaves their order
 * to the sorting code.
 */
#include "missions/manager/library_sort_comp.h"

#include "missions/mission/mission.h"

namespace brumvale {

int LibrarySortComp::Compare(const Mission& a, const Mission& b) {
    const bool aExchange = a.mission_type == Mission::MISSION_TYPE_ACTION_EXCHNAGE;
    const bool bExchange = b.mission_type == Mission::MISSION_TYPE_ACTION_EXCHNAGE;
    if (aExchange == bExchange) {
        return 0;
    }
    return aExchange ? -1 : 1;
}

} // namespace brumvale
