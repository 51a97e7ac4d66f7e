/*
 * Schedules frame work with two lists: a new registration waits in one until update() merges it
 * into the other. Pausing and unregistering only change an entry's state, so clients may do either
 * from inside their own update, and entries are erased only once the pass is over.
 */
#include "foundation/time/runtime.h"

namespace brumvale {

void Runtime::unregisterRuntime(const IRuntime& rt) {
    const auto entry = std::ranges::find(_runtimes, &rt, &RuntimeEntry::runtime);
    if (entry != _runtimes.end()) {
        entry->state = STATE_DELETED;
    }
}

void Runtime::pause(const IRuntime& rt) {
    for (RuntimeEntry& entry : _runtimes) {
        if (entry.runtime == &rt && entry.state == STATE_STARTED) {
            entry.state = STATE_PAUSED;
        }
    }
}

void Runtime::unpause(const IRuntime& rt) {
    for (RuntimeEntry& entry : _runtimes) {
        // Only a paused entry is started again, so one already marked deleted cannot be revived.
        if (entry.runtime == &rt && entry.state == STATE_PAUSED) {
            entry.state = STATE_STARTED;
        }
    }
}

void Runtime::pauseAll() {
    for (RuntimeEntry& entry : _runtimes) {
        if (entry.state == STATE_STARTED) {
            entry.state = STATE_PAUSED;
        }
    }
}

void Runtime::update() {
    // Merging before the loop, and never during it, keeps the iteration valid when a client
    // registers another one while it runs.
    _runtimes.insert(_runtimes.end(), _newRuntimes.begin(), _newRuntimes.end());
    _newRuntimes.clear();
    for (const RuntimeEntry& entry : _runtimes) {
        if (entry.life && entry.state == STATE_STARTED) {
            entry.runtime->update();
        }
    }
    std::erase_if(_runtimes,
                  [](const RuntimeEntry& entry) { return !entry.life || entry.state == STATE_DELETED; });
}

} // namespace brumvale
