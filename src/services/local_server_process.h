#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace brumvale::services {

/// brumvale-server as a child process. It ends with this object, or with this program if that is killed.
class LocalServerProcess {
public:
    struct Options {
        std::filesystem::path home;
        /// 0 is any free one.
        int port = 0;
        /// Further words for its command line.
        std::vector<std::string> arguments;
    };

    /// Starts the server that lies beside this program and waits until it listens. Throws when it does not;
    /// the server has then given its reason on standard error.
    explicit LocalServerProcess(const Options& options);
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;
    ~LocalServerProcess() { Stop(); }

    /// "https://127.0.0.1:port"
    const std::string& origin() const { return _origin; }
    int port() const;
    /// Its process id, while it runs.
    pid_t id() const { return _process; }
    /// The certificate that a client has to trust.
    const std::filesystem::path& certificateFile() const { return _certificateFile; }

    /// Whether it has ended by itself, without being stopped or killed. Does not wait.
    bool HasEnded();
    /// Lets it finish its requests and waits for it. Returns whether it ended without a fault.
    bool Stop();
    /// Ends it without warning.
    void Kill();

private:
    pid_t _process = -1;
    int _channel = -1;
    std::string _origin;
    std::filesystem::path _certificateFile;
};

} // namespace brumvale::services
