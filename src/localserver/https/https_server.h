#pragma once

#include "localserver/https/certificate.h"
#include "localserver/https/connection_watch.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace brumvale::localserver {

class Api;

/// The API's large replies that connections hold until their clients have taken them. They are bounded
/// together, so that clients which ask for them and never read them hold no more of the server's memory than
/// that. A smaller reply is always made; while no such clients are about, the game's largest launch is well
/// within the room.
class ReplyRoom {
public:
    /// From this size on a reply counts.
    static constexpr std::size_t kLarge = std::size_t{64} << 10;
    /// All of them together.
    static constexpr std::size_t kAll = std::size_t{64} << 20;

    /// Answers with `answer`, given the largest reply that may be made now, and holds the reply's room until
    /// the connection in hand asks for its next reply or ends.
    std::string Reply(const std::function<std::string(std::size_t largest)>& answer);

private:
    /// What the reply of the connection in hand holds: a worker serves one connection at a time, and the
    /// requests of a connection one after another.
    struct Held {
        std::size_t size = 0;
        bool releasedAtEnd = false;
    };
    static thread_local Held held;

    /// Frees the room of the connection's reply before.
    void Release();

    std::mutex _mutex;
    std::size_t _held = 0;
};

/// Serves, on the loopback address only, the API, the content files, the connectivity checks and the country
/// lookup, on threads of its own for as long as it lives. A client that stalls is cut off at the limits, and
/// one asking for many or overlapping parts of a file is refused.
class HttpsServer {
public:
    /// Port 0 is any free one. Throws when it cannot listen.
    HttpsServer(Api& api, const Certificate& certificate, const std::filesystem::path& contentFolder,
                int port, ConnectionLimits limits = {});
    ~HttpsServer();

    int port() const { return _port; }

private:
    ReplyRoom _replies;
    std::unique_ptr<httplib::SSLServer> _server;
    ConnectionWatch _watch;
    int _port;
    std::thread _thread;
};

} // namespace brumvale::localserver
