#include "localserver/https/connection_pool.h"

#include <malloc.h>

#include <utility>

namespace brumvale::localserver {
namespace {

thread_local std::vector<std::function<void()>> afterConnection;

} // namespace

void ConnectionPool::enqueue(std::function<void()> connection) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(connection));
    if (_waiting.size() > _idle && _workers.size() < kMostWorkers) {
        _workers.emplace_back(&ConnectionPool::Work, this);
    } else {
        _wake.notify_one();
    }
}

void ConnectionPool::shutdown() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

std::size_t ConnectionPool::workers() {
    const std::lock_guard lock(_mutex);
    return _workers.size();
}

void ConnectionPool::WhenConnectionEnds(std::function<void()> step) {
    afterConnection.push_back(std::move(step));
}

void ConnectionPool::ReleaseMemoryAfterwards() {
    WhenConnectionEnds([] { malloc_trim(0); });
}

void ConnectionPool::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idle;
        _wake.wait(lock, [this] { return _ending || !_waiting.empty(); });
        --_idle;
        if (_waiting.empty()) {
            return;
        }
        std::function<void()> connection = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        connection();
        for (const std::function<void()>& step : std::exchange(afterConnection, {})) {
            step();
        }
        lock.lock();
    }
}

} // namespace brumvale::localserver
