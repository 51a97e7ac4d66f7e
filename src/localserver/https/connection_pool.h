#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brumvale::localserver {

/// The server's workers, each serving one connection at a time. A client that stalls holds its worker until
/// its limit cuts it (ConnectionWatch), so a worker is added whenever a connection comes in and none is free,
/// up to many more than the game ever keeps busy: a crowd of stalled clients leaves the honest one a worker
/// of its own. A worker stays once made, to serve the next connection. What a connection asked to be done
/// when it ends, such as handing back the memory that its large request or reply freed, which the allocator
/// would otherwise keep for the thread's next request, is done by its worker before it takes the next.
class ConnectionPool : public httplib::TaskQueue {
public:
    /// Beyond this many connections at once, the next waits for a worker to be free.
    static constexpr std::size_t kMostWorkers = 1024;

    ConnectionPool() = default;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;
    ~ConnectionPool() override { shutdown(); }

    void enqueue(std::function<void()> connection) override;
    /// Serves the connections that are waiting, and then ends the workers.
    void shutdown() override;

    /// Called from the connection in hand.
    static void WhenConnectionEnds(std::function<void()> step);
    /// The same, for a connection whose request or reply is large.
    static void ReleaseMemoryAfterwards();

    /// How many there are now.
    std::size_t workers();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _waiting;
    std::vector<std::thread> _workers;
    std::size_t _idle = 0;
    bool _ending = false;
};

} // namespace brumvale::localserver
