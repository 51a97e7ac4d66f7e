#include "localserver/api/call.h"

#include "content/rules/economy.h"

namespace brumvale::localserver {

void Call::PayFor(const LibraryItem& item) const {
    farm().PayFor(item, packet.Has("optime") ? optime() : now, group == "fb" ? rules::kFbClockLagSeconds : 0);
}

} // namespace brumvale::localserver
