#include "foundation/util/numbers.h"
#include "localserver/api/api.h"
#include "localserver/farm/neighbour.h"
#include "localserver/https/https_server.h"
#include "localserver/storage/folder_lock.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <malloc.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>

namespace brumvale::localserver {
namespace {

/// Memory freed in blocks from this size on goes back to the system at once.
constexpr int kReturnedBlock = 1 << 20;
/// The server groups that the API's addresses name, one a sign-in network's family.
constexpr std::array<std::string_view, 2> kServerGroups{"fb", "ok"};

struct Options {
    std::filesystem::path home;
    std::filesystem::path content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    std::filesystem::path startingFarm;
    std::filesystem::path clockFile;
    std::filesystem::path storeKeyFile;
    std::filesystem::path signInKeyFile;
    int port = 0;
    bool followInput = false;
};

Api::Clock ClockOf(const Options& options) {
    if (options.clockFile.empty()) {
        return [] { return std::time(nullptr); };
    }
    return [file = options.clockFile] { return ParseLong(ReadRequiredFile(file)); };
}

/// The key in the file, or none when no file was named.
std::string KeyIn(const std::filesystem::path& file) {
    if (file.empty()) {
        return {};
    }
    std::string key = ReadRequiredFile(file);
    if (key.empty()) {
        throw std::runtime_error(fmt::format("{} holds no key", file.string()));
    }
    return key;
}

/// Turns the signals that ask a program to end into a file to wait on. Threads started later inherit this.
int CatchEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

void Serve(const Options& options) {
    // The allocator would otherwise raise both with the largest block freed, and after one large reply each
    // worker's heap would keep as much for good.
    mallopt(M_MMAP_THRESHOLD, kReturnedBlock);
    mallopt(M_TRIM_THRESHOLD, kReturnedBlock);
    // Keys and saves are for their owner alone.
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    // A child server outlasts a Ctrl+C in the terminal, so that the game can still send its last operations.
    const int endSignals = CatchEndSignals();
    pollfd end{options.followInput ? STDIN_FILENO : endSignals, POLLIN};

    const GameContent content(options.content, options.startingFarm.empty()
                                                   ? options.content / "starting_farm.json"
                                                   : options.startingFarm);
    const FolderLock lock(options.home);
    Database database(options.home / "farms.sqlite");
    database.Atomically([&] {
        for (const std::string_view group : kServerGroups) {
            KeepDemoFarms(database, content, group);
        }
    });
    Api api(database, content, ClockOf(options), KeyIn(options.storeKeyFile), KeyIn(options.signInKeyFile));
    const Certificate certificate = Certificate::InFolder(options.home);
    const HttpsServer server(api, certificate, options.content, options.port);

    fmt::print("https://127.0.0.1:{}\n", server.port());
    std::fflush(stdout);
    while (poll(&end, 1, -1) < 0 && errno == EINTR) {
    }
}

} // namespace
} // namespace brumvale::localserver

int main(int argc, char** argv) try {
    brumvale::localserver::Options options;
    CLI::App app(
        "Brumvale's game server and content host, for this machine only. Prints its address once it listens; "
        "clients must trust certificate.pem in its home folder.");
    app.add_option("--home", options.home, "Folder of the saved farms and the certificate")->required();
    app.add_option("--port", options.port, "Port on 127.0.0.1 (default: any free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--content", options.content,
                   "Folder of the generated content (default: beside the program)");
    app.add_option("--starting-farm", options.startingFarm, "Progress of new accounts, as a \"load\" reply");
    app.add_option("--clock-file", options.clockFile, "Read the unix time from this file, for playtests");
    app.add_option("--store-key-file", options.storeKeyFile,
                   "The key that the store signs receipts with (default: no purchase is accepted)");
    app.add_option("--sign-in-key-file", options.signInKeyFile,
                   "The key that the sign-in networks vouch for their accounts with (default: only guests "
                   "sign in)");
    app.add_flag("--follow-input", options.followInput,
                 "End when standard input closes, rather than on a signal");
    CLI11_PARSE(app, argc, argv);

    brumvale::localserver::Serve(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumvale-server: {}\n", error.what());
    return 1;
}
