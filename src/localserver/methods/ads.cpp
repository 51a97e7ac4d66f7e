#include "localserver/methods/ads.h"

namespace brumvale::localserver {
namespace {

/// The shortest ad counts down five seconds before its reward; a second may go in rounding each end's time.
constexpr std::int64_t kAdLeastSeconds = 4;
constexpr std::string_view kLastAd = "last_ad";

} // namespace

void RequireAdWatched(const Call& call) {
    Records ads(call.database, call.account.value().id, "ads");
    const std::int64_t time = call.When();
    if (ads.Find(kLastAd) && time < ads.Number(kLastAd) + kAdLeastSeconds) {
        throw Refusal("ad_too_soon");
    }
    ads.Set(kLastAd, time);
}

} // namespace brumvale::localserver
