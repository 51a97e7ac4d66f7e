// The Facebook service is not built yet.

#include "server/social/social_start_up.h"

namespace brumvale {

engine::Task StartFacebookService() {
    co_return;
}

} // namespace brumvale
