#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace brumvale::artgen {

/// Calls `work(i)` for each i below `count` on all cores, and passes on the first exception.
template <class Work>
void ForEachInParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        }));
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

} // namespace brumvale::artgen
