#include "localserver/https/connection_watch.h"

#include <linux/sockios.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <stdexcept>

namespace brumvale::localserver {
namespace {

/// Whether the socket has nothing left to send that its peer has not taken.
bool AllSent(int socket) {
    int unsent = 0;
    return ioctl(socket, SIOCOUTQ, &unsent) == 0 && unsent == 0;
}

/// Where a context keeps its watch.
int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

} // namespace

ConnectionWatch::ConnectionWatch(ssl_ctx_st* context, ConnectionLimits limits) : _limits(limits) {
    // An index whose only use is that the library calls OnFree for every TLS object that it frees.
    static const int freeIndex = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &ConnectionWatch::OnFree);
    if (ContextIndex() < 0 || freeIndex < 0 || SSL_CTX_set_ex_data(context, ContextIndex(), this) != 1) {
        throw std::runtime_error("Cannot watch the connections of the server");
    }
    SSL_CTX_set_info_callback(context, &ConnectionWatch::OnInfo);
    _thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

ConnectionWatch::~ConnectionWatch() = default;

ConnectionWatch* ConnectionWatch::Of(const SSL* connection) {
    return static_cast<ConnectionWatch*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextIndex()));
}

void ConnectionWatch::OnInfo(const SSL* connection, int where, int /*result*/) {
    ConnectionWatch* watch = (where & SSL_CB_HANDSHAKE_START) != 0 ? Of(connection) : nullptr;
    if (!watch) {
        return;
    }
    const std::lock_guard lock(watch->_mutex);
    // A later handshake on the same connection leaves its clock running.
    const Connection started{SSL_get_fd(connection), Clock::now() + watch->_limits.request};
    if (watch->_connections.try_emplace(connection, started).second) {
        watch->Changed();
    }
}

void ConnectionWatch::OnFree(void* connection, void* /*data*/, crypto_ex_data_st* /*all*/, int /*index*/,
                             long /*number*/, void* /*pointer*/) {
    const auto* freed = static_cast<const SSL*>(connection);
    if (ConnectionWatch* watch = Of(freed)) {
        // Its socket is still open, so that no other connection can have been given its number.
        const std::lock_guard lock(watch->_mutex);
        watch->_connections.erase(freed);
    }
}

void ConnectionWatch::RequestRead(const SSL* connection) {
    SetDeadline(connection, std::nullopt);
}

void ConnectionWatch::Replying(const SSL* connection) {
    SetDeadline(connection, Clock::now() + _limits.reply);
}

void ConnectionWatch::Ending() {
    const std::lock_guard lock(_mutex);
    _ending = true;
    Changed();
}

void ConnectionWatch::SetDeadline(const SSL* connection, std::optional<Clock::time_point> deadline) {
    const std::lock_guard lock(_mutex);
    if (const auto watched = _connections.find(connection); watched != _connections.end()) {
        watched->second.deadline = deadline;
        Changed();
    }
}

void ConnectionWatch::Changed() {
    ++_changes;
    _changed.notify_all();
}

void ConnectionWatch::Watch(const std::stop_token& stop) {
    // How often, while the server stops, the connections are looked at for having sent their replies.
    constexpr std::chrono::milliseconds kEndingLook{20};
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        std::optional<Clock::time_point> next;
        if (_ending) {
            next = now + kEndingLook;
        }
        for (auto& [connection, watched] : _connections) {
            if (watched.deadline && (*watched.deadline <= now || (_ending && AllSent(watched.socket)))) {
                // The worker that waits on it finds it closed, and lets the connection go.
                shutdown(watched.socket, SHUT_RDWR);
                watched.deadline.reset();
            } else if (watched.deadline && (!next || *watched.deadline < *next)) {
                next = watched.deadline;
            }
        }
        // Any change may bring a deadline nearer.
        const auto changed = [this, seen = _changes] { return _changes != seen; };
        if (next) {
            _changed.wait_until(lock, stop, *next, changed);
        } else {
            _changed.wait(lock, stop, changed);
        }
    }
}

} // namespace brumvale::localserver
