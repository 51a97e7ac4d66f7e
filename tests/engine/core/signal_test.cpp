/*
 * Checks that signals and handles cope with listeners that come, go or die at awkward moments. A
 * listener is registered with its owner, and deriving from Tracked lets a signal or a handle
 * notice that the owner has gone.
 */
#include "engine/core/signal.h"
#include "support/log_guard.h"

#include <gtest/gtest.h>

namespace brumvale::engine {
namespace {

struct Listener : Tracked {
    void Add(int value) { sum += value; }
    void Count() { ++sum; }
    int sum = 0;
};

TEST(Signal, RemovesByObjectAndMethod) {
    Signal<int> signal;
    Listener first;
    Listener second;
    signal.Add({&first, &Listener::Add});
    signal.Add({&first, &Listener::Count});
    signal.Add({&second, &Listener::Add});
    signal.Remove({&first, &Listener::Add});
    signal.Emit(10);
    EXPECT_EQ(first.sum, 1);
    EXPECT_EQ(second.sum, 10);
}

TEST(Signal, DispatchSurvivesWhateverItsListenersDo) {
    LogGuard log;
    // Held by pointer so that a listener can destroy the signal while it is still emitting.
    auto signal = std::make_unique<Signal<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener late;
    Listener last;
    signal->Add([&] {
        signal->Add({&late, &Listener::Add});
        doomed.reset();
        signal.reset();
        throw std::runtime_error("thrown by a listener");
    });
    signal->Add({doomed.get(), [] { ADD_FAILURE() << "a listener was called after its owner had gone"; }});
    signal->Add({&last, &Listener::Add});
    signal->Emit(3);
    // A listener added during an emission is not part of it, whereas those already present are
    // still called after the signal has gone and another listener has thrown.
    EXPECT_EQ(late.sum, 0);
    EXPECT_EQ(last.sum, 3);
    EXPECT_EQ(log.TakeErrors("thrown by a listener"), 1);
}

TEST(Signal, WhatARemovedListenerCapturedMayUnsubscribeAsItDies) {
    Signal<int> signal;
    Listener owner;
    Listener leaving;
    Listener staying;
    const auto unsubscribe = [&](void*) { signal.Remove({&leaving, &Listener::Add}); };
    // A shared pointer calls its deleter even for null, so destroying this listener calls Remove
    // while RemoveAllOf is still at work.
    signal.Add({&owner, [captured = std::shared_ptr<void>(nullptr, unsubscribe)] {}});
    signal.Add({&leaving, &Listener::Add});
    signal.Add({&staying, &Listener::Add});
    signal.RemoveAllOf(&owner);
    signal.Emit(1);
    EXPECT_EQ(leaving.sum, 0);
    EXPECT_EQ(staying.sum, 1);
}

TEST(Handle, NeverComesToMeanAnotherObject) {
    std::optional<Listener> slot(std::in_place);
    const Handle<Listener> handle(*slot);
    // The new object takes the storage of the old one, so an address alone could not tell them
    // apart.
    slot.emplace();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Count(), std::logic_error);
}

} // namespace
} // namespace brumvale::engine
