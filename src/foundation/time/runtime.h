#pragma once

#include "foundation/core/session_component.h"

#include <vector>

namespace brumvale {

/// Something with work to do in every drawn frame.
class IRuntime {
public:
    virtual ~IRuntime() = default;
    virtual void update() = 0;
};

/// The session's frame scheduler: once a frame it updates what is registered, in order of registration.
class Runtime : public SessionComponent<Runtime>, public IRuntime {
public:
    enum State { STATE_STARTED = 1, STATE_PAUSED, STATE_DELETED };
    static constexpr int kDefaultPriority = 100;

    /// `rt` is an IRuntime that is Tracked too; its entry goes when it does. It takes part from the next pass
    /// on, and only then do the operations below see it. The priority is recorded and has no effect.
    template <class Client>
    void registerRuntime(Client& rt, int priority = kDefaultPriority, State state = STATE_STARTED) {
        _newRuntimes.push_back({&rt, &rt, state, priority});
    }

    /// Only the first entry of `rt`.
    void unregisterRuntime(const IRuntime& rt);
    void pause(const IRuntime& rt);
    void unpause(const IRuntime& rt);
    void pauseAll();

    void update() override;
    void OnFrame() override { update(); }

private:
    struct RuntimeEntry {
        IRuntime* runtime;
        engine::Handle<engine::Tracked> life;
        State state;
        int priority;
    };

    std::vector<RuntimeEntry> _runtimes;
    std::vector<RuntimeEntry> _newRuntimes;
};

} // namespace brumvale
