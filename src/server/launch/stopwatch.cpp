/*
 * Measures elapsed time on the steady clock, which changes to the system's time do not affect.
 */
#include "server/launch/stopwatch.h"

#include "engine/core/log.h"

namespace brumvale {

float Stopwatch::seconds() const {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - _start).count();
}

void Stopwatch::Log(std::string_view label, bool ok) const {
    // The milliseconds are cut, not rounded: 1.9996 s is logged as 1999ms. The start stays as it
    // was, so a later log counts from the same moment.
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    engine::LogInfo("{}: {} (<color=orange>time: {}ms</color>)", label,
                    ok ? "<color=green>OK</color>" : "<color=red>ERROR</color>",
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace brumvale
