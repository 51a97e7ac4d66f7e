#include "localserver/https/connection_pool.h"

#include <malloc.h>

#include <utility>

namespace brumvale::localserver {
namespace {

thread_local bool releaseMemory = false;

} // namespace

void ConnectionPool::enqueue(std::function<void()> connection) {
    _workers.enqueue([connection = std::move(connection)] {
        connection();
        if (std::exchange(releaseMemory, false)) {
            malloc_trim(0);
        }
    });
}

void ConnectionPool::ReleaseMemoryAfterwards() {
    releaseMemory = true;
}

} // namespace brumvale::localserver
