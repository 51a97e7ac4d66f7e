#pragma once

#include "foundation/core/singleton.h"

namespace brumvale {

/// Carries work from any thread to the main thread, where each frame starts all that is queued, in order.
/// Game makes the instance, so other threads need only the static Enqueue.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
public:
    static void Enqueue(engine::Task task);
    static void Enqueue(engine::Callback action);

    /// Stops the tasks that were started and drops those that wait.
    void Clear();

    void OnFrame() override;
    void OnDestroy() override { Clear(); }
};

} // namespace brumvale
