#pragma once

#include <httplib.h>

namespace brumvale::localserver {

/// The server's workers, each serving one connection at a time. There are many more of them than the game
/// ever keeps busy, since a client that stalls holds one until its limit cuts it (ConnectionWatch). A worker
/// whose connection was large hands the memory that it freed back to the system when the connection ends,
/// which the allocator would otherwise keep for the thread's next request.
class ConnectionPool : public httplib::TaskQueue {
public:
    static constexpr std::size_t kWorkers = 64;

    ConnectionPool() : _workers(kWorkers) {}

    void enqueue(std::function<void()> connection) override;
    void shutdown() override { _workers.shutdown(); }

    /// Called from the connection in hand, whose request or reply is large.
    static void ReleaseMemoryAfterwards();

private:
    httplib::ThreadPool _workers;
};

} // namespace brumvale::localserver
