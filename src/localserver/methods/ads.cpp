#include "localserver/methods/ads.h"

namespace brumvale::localserver {
namespace {

/// The shortest ad counts down five seconds before its reward; a second may go in rounding each end's time.
constexpr std::int64_t kAdLeastSeconds = 4;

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
    ads.Set(method, time);
}

} // namespace brumvale::localserver
