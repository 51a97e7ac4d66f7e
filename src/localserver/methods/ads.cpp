#include "localserver/methods/ads.h"

#include <algorithm>

namespace brumvale::localserver {
namespace {

/// The shortest ad counts down five seconds before its reward; a second may go in rounding each end's time.
constexpr std::int64_t kAdLeastSeconds = 4;
/// Two rewards of ads may reach the server together, the earlier having waited in the game's queue.
constexpr int kAdsAtOnce = 2;

} // namespace

void RequireAdWatched(const Call& call) {
    // Each method's rewards are spaced on their own: the game dates a booster's or oil's, on its clock, and
    // sends a key's undated, to be timed on the server's, which the game's lags by the time that a packet
    // waits in its queue. On one clock for both, an ad for a booster soon after one for a key would seem
    // too soon.
    Records ads(call.database, call.account.value().id, "ads");
    const std::string method = call.packet.Text("method");
    const std::int64_t time = call.When();
    if (ads.Find(method) && time < ads.Number(method) + kAdLeastSeconds) {
        throw Refusal("ad_too_soon");
    }
    RequirePaced(call, method, kAdLeastSeconds, kAdsAtOnce, "ad_too_soon");
    ads.Set(method, time);
}

void RequirePaced(const Call& call, std::string_view what, std::int64_t gap, int burst,
                  std::string_view error) {
    // The earliest time at which the next one is due, moved on by a gap with each one paid: it may run
    // ahead of the clock by the gaps of the burst, less one.
    Records due(call.database, call.account.value().id, "paced");
    const std::int64_t next = std::max(due.Number(what), call.now);
    if (next > call.now + gap * (burst - 1)) {
        throw Refusal(std::string(error));
    }
    due.Set(what, next + gap);
}

} // namespace brumvale::localserver
