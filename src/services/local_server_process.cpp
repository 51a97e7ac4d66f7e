/*
 * Runs the server as a child process joined to this one by a socket pair. The constructor spawns
 * it, then blocks until it writes its address as a first line; the same channel later serves as
 * the signal to end, given by closing it. The process id and the channel are -1 when there is
 * nothing to wait for or close, which lets Stop be called repeatedly.
 */
#include "services/local_server_process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace brumvale::services {
namespace {

/// Runs the program with `channel` as its standard input and output. Returns -1 when it cannot be started.
pid_t Spawn(std::vector<std::string> words, int channel) {
    // The pointers lead into `words`, which is held by value so that it is writable and outlives
    // the spawn call.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made here lose the close-on-exec flag, so they survive into the server while
    // the original descriptors do not.
    posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
    pid_t process = -1;
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : -1;
}

std::string ReadLine(int channel) {
    std::string line;
    char letter = 0;
    // Reads one byte at a time to take nothing beyond the newline. End of input or an error also
    // ends the line, and what came so far is returned.
    while (TEMP_FAILURE_RETRY(read(channel, &letter, 1)) == 1 && letter != '\n') {
        line += letter;
    }
    return line;
}

} // namespace

LocalServerProcess::LocalServerProcess(const Options& options)
    : _certificateFile(options.home / "certificate.pem") {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brumvale-server";
    std::vector<std::string> words{program,      "--follow-input", "--home",
                                   options.home, "--port",         std::to_string(options.port)};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());

    // The server names its address on this channel, and ends when our side of it closes.
    int ends[2];
    // Close-on-exec keeps our end out of the server. If it inherited that end, it would never see
    // the channel close.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "The local server could not be started");
    }
    _channel = ends[0];
    _process = Spawn(std::move(words), ends[1]);
    // Our copy of the server's end must go, or ReadLine would wait forever when the server dies
    // before it writes.
    close(ends[1]);

    _origin = ReadLine(_channel);
    // A failed spawn arrives here too, as an empty line. Stop is called by hand because the
    // destructor does not run when a constructor throws.
    if (!_origin.starts_with("https://")) {
        Stop();
        throw std::runtime_error("The local server (" + program.string() + ") did not start");
    }
}

int LocalServerProcess::port() const {
    return std::stoi(_origin.substr(_origin.rfind(':') + 1));
}

bool LocalServerProcess::HasEnded() {
    if (_process <= 0) {
        return true;
    }
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(_process, &status, WNOHANG)) != _process) {
        return false;
    }
    // The process has been reaped, so its id may be reused and must not be waited for or killed
    // again.
    _process = -1;
    return true;
}

bool LocalServerProcess::Stop() {
    if (_channel >= 0) {
        // Closing comes before waiting, since it is what tells the server to end.
        close(std::exchange(_channel, -1));
    }
    int status = 0;
    if (_process > 0) {
        TEMP_FAILURE_RETRY(waitpid(_process, &status, 0));
        _process = -1;
    }
    return status == 0;
}

void LocalServerProcess::Kill() {
    if (_process > 0) {
        kill(_process, SIGKILL);
    }
    // Reaps the killed process and closes the channel.
    Stop();
}

} // namespace brumvale::services
