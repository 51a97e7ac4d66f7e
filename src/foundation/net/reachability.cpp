#include "foundation/net/reachability.h"

#include "engine/http/http.h"

namespace brumvale {

engine::Task CheckReachable(std::string url, bool& reachable) {
    // Shared, because the reply may come after the task has been stopped.
    const auto outcome = std::make_shared<std::optional<bool>>();
    engine::Scene::Get<engine::Http>().Send(
        {.url = url}, [outcome](const engine::HttpResponse& reply) { *outcome = reply.ok(); });
    while (!outcome->has_value()) {
        co_await engine::NextFrame();
    }
    reachable = **outcome;
}

} // namespace brumvale
