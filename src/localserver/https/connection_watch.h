#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

struct crypto_ex_data_st;
struct ssl_st;
struct ssl_ctx_st;

namespace brumvale::localserver {

/// How long a client may take over its part of a connection. The game, over loopback, takes milliseconds.
struct ConnectionLimits {
    /// From the first byte of the connection to the last of its request.
    std::chrono::milliseconds request{10'000};
    /// From the first byte of the reply to its last, which the client has to take.
    std::chrono::milliseconds reply{30'000};
};

/// Cuts the connections of one TLS context that outlast their limits, from a thread of its own, so that a
/// client which sends or takes its bytes slowly, or none at all, holds a worker of the server no longer. It
/// knows a connection from the start of its handshake to the end of its TLS object; the handling of a
/// request that has come in whole takes as long as it needs, and a connection kept between requests waits
/// for the next one as long as the server lets it.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// Watches every connection of `context` from now on. The context must outlive its connections, and they
    /// this.
    ConnectionWatch(ssl_ctx_st* context, ConnectionLimits limits);
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;
    ~ConnectionWatch();

    /// Its request has come in whole.
    void RequestRead(const ssl_st* connection);
    /// Its reply is about to be sent.
    void Replying(const ssl_st* connection);
    /// The server stops: from now on a connection that has sent its reply whole, and only waits to be kept
    /// for a next request, is cut at once.
    void Ending();

private:
    struct Connection {
        int socket;
        /// None while its request is handled, or once it has been cut.
        std::optional<Clock::time_point> deadline;
    };

    // Called by the TLS library as a connection's handshake begins, and as its TLS object is freed, which is
    // before its socket is closed.
    static void OnInfo(const ssl_st* connection, int where, int result);
    static void OnFree(void* connection, void* data, crypto_ex_data_st* all, int index, long number,
                       void* pointer);
    static ConnectionWatch* Of(const ssl_st* connection);

    void SetDeadline(const ssl_st* connection, std::optional<Clock::time_point> deadline);
    /// With the lock held.
    void Changed();
    void Watch(const std::stop_token& stop);

    ConnectionLimits _limits;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::unordered_map<const ssl_st*, Connection> _connections;
    /// Counts the changes to `_connections`.
    std::uint64_t _changes = 0;
    bool _ending = false;
    std::jthread _thread;
};

} // namespace brumvale::localserver
