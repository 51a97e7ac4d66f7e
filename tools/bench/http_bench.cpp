/*
 * Measures the round trip of one https request from an engine to a server running in the same
 * process. The database and the certificate are kept in a temporary folder, which is declared
 * first and so destroyed last. Each round times one request and reports the seconds itself, and a
 * single unanswered round turns the whole run into an error.
 */
#include "engine/engine.h"
#include "engine/http/http.h"
#include "engine/platform/files.h"
#include "localserver/api/api.h"
#include "localserver/https/https_server.h"
#include "timing.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace brumvale::localserver {
namespace {

constexpr float kLongestReplySeconds = 10.0f;

/// The game asking its own local server for its connectivity check, over https and trusting the server's
/// certificate as it does in play: the cost that every request to that server carries.
void HttpsRequestToTheLocalServer(benchmark::State& state) {
    const engine::TemporaryFolder home;
    engine::Engine game({.offscreen = true, .home = home.path()});
    const std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    const GameContent gameContent(content, content / "starting_farm.json");
    Database database(home.path() / "farms.sqlite");
    Api api(database, gameContent, [] { return 0; });
    const Certificate certificate = Certificate::InFolder(home.path());
    const HttpsServer server(api, certificate, content, 0);

    auto& http = engine::Scene::Get<engine::Http>();
    http.SetExtraCaFile(certificate.certificateFile);
    // The server is given port 0, so the address takes the port from the running server.
    const std::string url = fmt::format("https://127.0.0.1:{}/vt/", server.port());
    bool allAnswered = true;
    for ([[maybe_unused]] auto round : state) {
        bool answered = false;
        const double seconds = SecondsOf([&] {
            // The callback writes to this round's local by reference. If it has not run when Flush
            // returns, or the response is not ok, the round counts as unanswered.
            http.Send({.url = url}, [&](const engine::HttpResponse& response) { answered = response.ok(); });
            http.Flush(kLongestReplySeconds);
        });
        allAnswered = allAnswered && answered;
        state.SetIterationTime(seconds);
    }
    if (!allAnswered) {
        state.SkipWithError("a request was not answered");
    }
}

BENCHMARK(HttpsRequestToTheLocalServer)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale::localserver
